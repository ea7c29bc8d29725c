/*
 * Writes reals as text with the separators given by DecimalSep and ThousandSep. FormatNumber and
 * AppendNumber first obtain rounded ASCII digits without a sign, then decide the sign from those
 * digits and put in the separators. AppendNumber works in a stack buffer and falls back to
 * FormatNumber when that path yields nothing. FormatGeneral instead keeps up to 15 significant
 * digits and chooses plain or exponent notation by magnitude.
 */
#include "core/number_format.h"

#include "core/fixed_point_text.h"
#include "core/number_text.h"
#include "core/utf8_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tessaro {

namespace {

std::string NonFinite(real value) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// Digits of |value| rounded to `decimals` decimals, in plain ASCII ("1234.500").
std::string FixedDigits(real value, int decimals) {
    std::string digits;
    // When the quick routine declines, to_chars does the work. The largest 80-bit value has 4933
    // digits before the point, which leaves 67 characters of the buffer for the point and
    // decimals.
    if (AppendFixedDigits(value, decimals, digits)) return digits;
    char buf[5000];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed,
                                 decimals);
    return std::string(buf, r.ptr);
}

std::string PadLeft(std::string text, int width) {
    // Width counts code points, not bytes, so a multi-byte separator still takes one column.
    // Longer text is returned whole, not cut.
    const std::size_t have = CodePointCount(text);
    if (width > 0 && have < static_cast<std::size_t>(width)) {
        text.insert(0, static_cast<std::size_t>(width) - have, ' ');
    }
    return text;
}

}  // namespace

std::string FormatNumber(real value, int decimals, bool grouping, int width) {
    if (!std::isfinite(value)) return PadLeft(NonFinite(value), width);
    if (decimals < 0) decimals = 0;
    const std::string digits = FixedDigits(value, decimals);
    // Without decimals there is no point: find gives npos, and min turns that into the full
    // length.
    const std::size_t point = std::min(digits.find('.'), digits.size());
    const std::string_view whole(digits.data(), point);

    // A value that rounds to zero carries no sign.
    const bool negative =
        value < 0 && digits.find_first_not_of("0.") != std::string::npos;

    const std::string& sep = ThousandSep();
    // The exact length: most results fit the string's own small buffer and
    // then need no allocation at all.
    const std::size_t groups = grouping && !whole.empty() ? (whole.size() - 1) / 3 : 0;
    std::string out;
    out.reserve((negative ? 1 : 0) + whole.size() + groups * sep.size() +
                (decimals > 0 && point < digits.size() ? DecimalSep().size() + (digits.size() - point - 1) : 0));
    if (negative) out += '-';
    if (grouping) {
        for (std::size_t i = 0; i < whole.size(); ++i) {
            // Counts digits from the right: 1234567 gets separators before i = 1 and i = 4, where
            // 6 and 3 digits remain. The i != 0 test keeps 123456 from starting with one.
            if (i != 0 && (whole.size() - i) % 3 == 0) out += sep;
            out += whole[i];
        }
    } else {
        out += whole;
    }
    if (decimals > 0) {
        out += DecimalSep();
        out.append(digits, point + 1);
    }
    return PadLeft(std::move(out), width);
}

void AppendNumber(real value, int decimals, std::string& out) {
    // Room for the digits, a sign and a decimal mark of up to four bytes.
    char text[kFixedDigitsRoom + 5];
    // The digits start one character in, leaving text[0] for a minus so that sign and number can
    // be appended in one piece.
    char* const digits = text + 1;
    const char* const end = decimals >= 0 ? WriteFixedDigits(value, decimals, digits) : nullptr;
    if (end == nullptr) {
        out += FormatNumber(value, decimals);
        return;
    }
    const auto count = static_cast<std::size_t>(end - digits);
    // For 1234.500 with 3 decimals, count is 8 and point is 4.
    const std::size_t point = decimals > 0 ? count - static_cast<std::size_t>(decimals) - 1 : count;
    // A value that rounds to zero carries no sign.
    const bool negative = value < 0 && std::string_view(digits, count).find_first_not_of("0.") != std::string_view::npos;
    const std::string& mark = DecimalSep();
    if (decimals == 0 || (mark.size() == 1 && mark[0] == '.')) {
        // The minus is stored in either case; `first` decides whether it is included.
        char* const first = negative ? text : digits;
        *text = '-';
        out.append(first, static_cast<std::size_t>(end - first));
        return;
    }
    if (negative) out += '-';
    out.append(digits, point);
    out += mark;
    out.append(digits + point + 1, static_cast<std::size_t>(decimals));
}

// The number is right-aligned in 10 columns and a space follows, so even an overlong number stays
// apart from the next text.
std::string FormatF10_3(real value) { return FormatNumber(value, 3, false, 10) + " "; }

std::string FormatN10_3(real value) { return FormatNumber(value, 3, true, 10) + " "; }

std::string FormatGrouped(real value, int decimals) { return FormatNumber(value, decimals, true, 0); }

std::string FormatGeneral(real value) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (value == 0) return "0";
    char buf[128];
    // 15 significant digits: d.dddddddddddddde[+-]xx
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                 std::chars_format::scientific, 14);
    const std::string sci(buf, r.ptr);
    const std::size_t ePos = sci.find('e');
    std::string mantissa = sci.substr(0, ePos);
    // The exponent is read after rounding, so a carry is already in it: 999999999999999.9 becomes
    // 1E15.
    const int exponent = std::atoi(sci.c_str() + ePos + 1);
    std::string digits;
    for (char ch : mantissa) {
        if (ch != '.') digits += ch;
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = value < 0 ? "-" : "";
    // Exponents -5 to 14 are written plainly: 0.00001234 stays as it is, while 0.000001234 becomes
    // 1.234E-6, with the local decimal mark.
    if (exponent < -5 || exponent >= 15) {
        out += digits[0];
        if (digits.size() > 1) out += DecimalSep() + digits.substr(1);
        out += "E" + std::to_string(exponent);
        return out;
    }
    if (exponent < 0) {
        out += "0" + DecimalSep() + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        return out;
    }
    const std::size_t intDigits = static_cast<std::size_t>(exponent) + 1;
    // Trailing zeros were stripped above, so whole numbers need them back: 1200 has digits "12"
    // and intDigits 4, and gets two zeros. 12.5 has "125" and intDigits 2, and is split after the
    // 12.
    if (digits.size() <= intDigits) {
        out += digits + std::string(intDigits - digits.size(), '0');
    } else {
        out += digits.substr(0, intDigits) + DecimalSep() + digits.substr(intDigits);
    }
    return out;
}

}  // namespace tessaro
