#include "workbench/model/cell_number.h"

#include "core/number_text.h"

#include <cstdint>
#include <string>

namespace tessaro {

namespace {

constexpr real kPowersOfTen[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
                                 1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L};
constexpr int kMaxDigits = 19;  // below 2^64, so the digits make an exact integer

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool ReadPlainCellNumber(std::string_view text, real& value) {
    const std::string& decimal = DecimalSep();
    if (decimal.size() != 1 || decimal[0] != '.') return false;
    std::size_t i = 0, e = text.size();
    while (i < e && text[i] == ' ') ++i;
    while (e > i && text[e - 1] == ' ') --e;
    const bool negative = i < e && text[i] == '-';
    if (negative) ++i;

    std::uint64_t mantissa = 0;
    int digits = 0;
    const auto take = [&](char c) {
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
        ++digits;
    };
    // The integer part, with its groups of three.
    int run = 0;
    bool grouped = false;
    for (; i < e && (IsDigit(text[i]) || text[i] == ','); ++i) {
        if (text[i] == ',') {
            if (grouped ? run != 3 : (run == 0 || run > 3)) return false;
            grouped = true;
            run = 0;
            continue;
        }
        if (digits == kMaxDigits) return false;
        take(text[i]);
        ++run;
    }
    if (run == 0 || (grouped && run != 3)) return false;
    // A grouped number without a point reads its comma as the decimal mark.
    int decimals = 0;
    if (i < e && text[i] == '.') {
        for (++i; i < e && IsDigit(text[i]); ++i, ++decimals) {
            if (digits == kMaxDigits) return false;
            take(text[i]);
        }
        if (decimals == 0) return false;
    } else if (grouped) {
        return false;
    }
    if (i != e) return false;
    // Both exact, so the one rounding of the quotient is the nearest value
    // to the decimal text, which is what the general reader gives.
    const real v = static_cast<real>(mantissa) / kPowersOfTen[decimals];
    if (v > kLargestNumber) return false;
    value = negative ? -v : v;
    return true;
}

real CellNumberOrZero(std::string_view cell) {
    real value = 0;
    if (ReadPlainCellNumber(cell, value)) return value;
    std::string text(cell);
    // '.' and ',' are left to NormalizeNumberText, which knows them as marks.
    const std::string& grouping = ThousandSep();
    if (!grouping.empty() && grouping != "." && grouping != ",") {
        for (std::size_t at; (at = text.find(grouping)) != std::string::npos;) text.erase(at, grouping.size());
    }
    NormalizeNumberText(text);
    return TryTextToNumber(text, value) ? value : 0;
}

}  // namespace tessaro
