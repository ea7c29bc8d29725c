/*
 * Builds the cell texts in one pass. Both public functions go through Cell10_3, which gets
 * ungrouped digits from AppendFixedDigits, works out the final length, then fills a string of that
 * size from left to right. A value that is not finite, or that AppendFixedDigits declines, goes to
 * FormatF10_3 or FormatN10_3 instead.
 */
#include "workbench/model/cell_text.h"

#include "core/fixed_point_text.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/utf8_text.h"

#include <cmath>
#include <cstring>

namespace tessaro {

namespace {

std::size_t Width(const std::string& text) { return text.size() == 1 ? 1 : CodePointCount(text); }

// FormatNumber(value, 3, grouping, 10) + " ".
std::string Cell10_3(real value, bool grouping) {
    constexpr std::size_t kWidth = 10;
    std::string digits;  // "1234.500": fits the string's own buffer below 10^11
    if (!std::isfinite(value) || !AppendFixedDigits(value, 3, digits))
        return grouping ? FormatN10_3(value) : FormatF10_3(value);
    // A value that rounds to zero carries no sign.
    const bool negative = value < 0 && digits.find_first_not_of("0.") != std::string::npos;
    const std::string& mark = DecimalSep();
    const std::string& sep = ThousandSep();
    // The four characters taken off are the point and three decimals. Grouped, 1234.5 gives
    // "1234.500": whole 4, groups 1, width 9 with one-character marks, so pad is 1.
    const std::size_t whole = digits.size() - 4;
    const std::size_t groups = grouping ? (whole - 1) / 3 : 0;
    const std::size_t width = (negative ? 1 : 0) + whole + groups * Width(sep) + Width(mark) + 3;
    const std::size_t pad = width < kWidth ? kWidth - width : 0;

    // Sized in bytes, whereas the padding counts code points: a multi-byte separator must still
    // fill one column.
    std::string out(pad + (negative ? 1 : 0) + whole + groups * sep.size() + mark.size() + 3 + 1, ' ');
    char* p = out.data() + pad;
    if (negative) *p++ = '-';
    for (std::size_t i = 0; i < whole; ++i) {
        if (groups != 0 && i != 0 && (whole - i) % 3 == 0) {
            std::memcpy(p, sep.data(), sep.size());
            p += sep.size();
        }
        *p++ = digits[i];
    }
    std::memcpy(p, mark.data(), mark.size());
    p += mark.size();
    std::memcpy(p, digits.data() + whole + 1, 3);
    return out;  // the last character is the space after the number
}

}  // namespace

std::string CellF10_3(real value) { return Cell10_3(value, false); }

std::string CellN10_3(real value) { return Cell10_3(value, true); }

}  // namespace tessaro
