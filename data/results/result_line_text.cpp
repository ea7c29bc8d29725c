#include "data/results/result_line_text.h"

#include "core/fixed_point_text.h"
#include "core/number_text.h"
#include "core/system_kind.h"
#include "data/results/result_file.h"
#include "data/text/utf8.h"
#include "data/text/windows1253.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace tessaro {

namespace {

// Room for one number written in place: a sign, up to 40 digits with a
// grouping mark (up to 4 bytes) before every third, the decimal mark and
// up to 19 decimals; at least the room WriteScaledDigits writes into.
constexpr std::size_t kNumberRoom = 128;
static_assert(kNumberRoom >= 1 + kScaledDigitsRoom);
// The longest separator written in place.
constexpr std::size_t kSeparatorRoom = 64;

char* Put(char* p, const std::string& text) {
    std::memcpy(p, text.data(), text.size());
    return p + text.size();
}

// A separator in force that the rewriting of ResultFields finds only where
// FormatNumber put it: one byte, no digit, sign or placeholder.
bool PlainMark(const std::string& mark) {
    return mark.size() == 1 && std::string_view("0123456789-a~").find(mark[0]) == std::string_view::npos;
}

std::string CodePointText(char32_t c) { return c == 0 ? std::string() : utf8::FromCodePoint(c); }

}  // namespace

void AppendInEncoding(std::string& out, std::string_view utf8, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8 || IsAscii(utf8)) {
        out += utf8;
    } else {
        out += EncodeWindows1253(utf8);
    }
}

ResultLineText::ResultLineText(int kind, const SettingsType& settings, TextEncoding encoding)
    : kind_(kind), settings_(settings), encoding_(encoding) {
    AppendInEncoding(separator_, settings.ExpSep, encoding);
    const SeparatorPair inForce = SeparatorTexts();
    const std::string decimal = CodePointText(settings.ExpDec);
    const std::string grouping = CodePointText(settings.ExpThous);
    // ResultFields rewrites its text in steps (grouping marks to "a", the
    // decimal mark, "a", then "~"); written in place, the result is the same
    // while no step's output holds what a later step looks for.
    direct_ = !IsAngleKind(kind) && PlainMark(inForce.decimal) && PlainMark(inForce.thousand) &&
              inForce.decimal != inForce.thousand && decimal.find_first_of("a~") == std::string::npos &&
              grouping.find('~') == std::string::npos && utf8::IsValid(settings.ExpSep);
    decimals_ = std::clamp(settings.ExpNoDec, 0, kMaxExportDecimals);
    AppendInEncoding(decimal_, decimal, encoding);
    AppendInEncoding(grouping_, grouping, encoding);
    // Written in place within fixed room (any other goes the general way).
    direct_ = direct_ && separator_.size() <= kSeparatorRoom && decimal_.size() <= 4 && grouping_.size() <= 4;
}

// FormatNumber(value, decimals, true) with the settings' characters, at `p`;
// the end, or nullptr when the value needs the general way.
char* ResultLineText::WriteNumber(real value, char* p) const {
    // The usual number, no grouping and a one-byte mark: its digits go to
    // their place at once. It rounds to zero exactly when the whole is 0,
    // and then carries no sign.
    std::uint64_t whole = 0;
    if (grouping_.empty() && decimal_.size() == 1 && ScaledDecimal(value, decimals_, whole)) {
        if (value < 0 && whole != 0) *p++ = '-';
        return WriteScaledDigits(whole, decimals_, decimal_[0], p);
    }
    char digits[kFixedDigitsRoom];
    const char* const end = WriteFixedDigits(value, decimals_, digits);
    if (end == nullptr) return nullptr;
    const auto count = static_cast<std::size_t>(end - digits);
    const std::size_t point = decimals_ > 0 ? count - static_cast<std::size_t>(decimals_) - 1 : count;
    // A value that rounds to zero carries no sign.
    if (value < 0 && std::string_view(digits, count).find_first_not_of("0.") != std::string_view::npos) *p++ = '-';
    if (grouping_.empty()) {
        std::memcpy(p, digits, point);
        p += point;
    } else {
        for (std::size_t i = 0; i < point; ++i) {
            if (i != 0 && (point - i) % 3 == 0) p = Put(p, grouping_);
            *p++ = digits[i];
        }
    }
    if (decimals_ > 0) {
        p = Put(p, decimal_);
        std::memcpy(p, digits + point + 1, static_cast<std::size_t>(decimals_));
        p += decimals_;
    }
    return p;
}

void ResultLineText::AppendFields(real x, real y, real height, std::string& out) const {
    if (direct_) {
        // The whole line in a buffer of its own, then one append.
        char line[3 * kNumberRoom + 2 * kSeparatorRoom];
        char* p = WriteNumber(x, line);
        if (p != nullptr) p = WriteNumber(y, Put(p, separator_));
        if (p != nullptr && settings_.OutZ) p = WriteNumber(height, Put(p, separator_));
        if (p != nullptr) {
            out.append(line, static_cast<std::size_t>(p - line));
            return;
        }
    }
    AppendInEncoding(out, ResultFields(kind_, x, y, height, settings_), encoding_);
}

}  // namespace tessaro
