/*
 * Runs PROJ operations on arrays of doubles and composes the Bessel-ellipsoid definitions they are
 * created from.
 */
#include "bench/proj_operation.h"

#include "bench/sample_points.h"
#include "core/bessel_constants.h"

#include <cstdio>
#include <stdexcept>

namespace tessaro::bench {

ProjOperation::ProjOperation(const std::string& definition)
    : context_(proj_context_create()), operation_(proj_create(context_, definition.c_str())) {
    // A constructor that throws never reaches the destructor, so the context has to be freed here.
    if (operation_ == nullptr) {
        proj_context_destroy(context_);
        throw std::runtime_error("PROJ refused " + definition);
    }
}

ProjOperation::~ProjOperation() {
    proj_destroy(operation_);
    proj_context_destroy(context_);
}

// Overwrites x and y, which must be equally long. Heights and times are passed as null with a
// count of 0.
void ProjOperation::Transform(PJ_DIRECTION direction, std::vector<double>& x,
                              std::vector<double>& y) const {
    proj_trans_generic(operation_, direction, x.data(), sizeof(double), x.size(), y.data(),
                       sizeof(double), y.size(), nullptr, 0, 0, nullptr, 0, 0);
}

namespace {
std::string Degrees(real v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.10Lf", v);
    return text;
}
}  // namespace

std::string ProjZoneTm() {
    return "+proj=tmerc +ellps=bessel +lat_0=34 +lon_0=23.71633889 +k=0.9999 +x_0=200000 +y_0=0";
}

std::string ProjSheetAeqd() {
    return "+proj=aeqd +ellps=bessel +lat_0=" + Degrees(kSheetFo) +
           " +lon_0=" + Degrees(bessel::kAthens + kSheetLo) + " +x_0=0 +y_0=0";
}

// Only the first step is inverted, so callers run the whole pipeline with PJ_FWD.
std::string ProjUtmToSheet() {
    return "+proj=pipeline +step +inv " + ProjZoneTm() + " +step " + ProjSheetAeqd();
}

}  // namespace tessaro::bench
