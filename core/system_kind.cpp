#include "core/system_kind.h"

namespace tessaro {

const std::array<std::string, 8> SystNames = {
    "", "UTM", "BESSEL", "HATT",
    "E\xCE\x93\xCE\xA3" "A",  // Latin E, Greek Gamma, Greek Sigma, Latin A
    "WGS84", "TM07", "HTRS07",
};

const std::array<std::string, 16> AxisCaptions = {
    "", "",
    "EAST", "NORTH",
    "\xCF\x86", "\xCE\xBB",  // phi, lambda
    "X", "Y",
    "X", "Y",
    "\xCF\x86", "\xCE\xBB",  // phi, lambda
    "EAST", "NORTH",
    "\xCF\x86", "\xCE\xBB",  // phi, lambda
};

namespace {
const std::string kEmpty;
}

const std::string& SystName(int kind) {
    return IsKnownKind(kind) ? SystNames[static_cast<std::size_t>(kind)] : kEmpty;
}

const std::string& AxisCaption(int kind, int axis) {
    if (!IsKnownKind(kind) || axis < 0 || axis > 1) return kEmpty;
    return AxisCaptions[static_cast<std::size_t>(2 * kind + axis)];
}

}  // namespace tessaro
