// Numbers written with the separators in force (DecimalSep, ThousandSep).
// Values are rounded to the nearest representable decimal of the exact
// binary value; a tie goes to the even digit. A result that rounds to zero
// is written without a minus sign. NaN and infinities are written "NAN",
// "INF" and "-INF".
#pragma once

#include "core/real.h"

#include <string>

namespace tessaro {

// `decimals` decimals, at least one integer digit, the thousands separator
// between groups of three integer digits when `grouping` is set, padded on
// the left with blanks to `width` characters.
std::string FormatNumber(real value, int decimals, bool grouping = false, int width = 0);

// Appends FormatNumber(value, decimals) to `out` without a text of its own:
// the way of long lists of numbers.
void AppendNumber(real value, int decimals, std::string& out);

// "%10.3f " - three decimals, right-aligned in 10, then a blank.
std::string FormatF10_3(real value);

// "%10.3n " - the same with thousands grouping.
std::string FormatN10_3(real value);

// "#,##0.000"-style: grouping, exactly `decimals` decimals, no padding.
std::string FormatGrouped(real value, int decimals = 3);

// The general form: up to 15 significant digits, trailing zeros and a
// trailing decimal mark dropped, no grouping; scientific notation for
// magnitudes below 1e-5 or of 1e15 and more, written like 1.5E-6.
std::string FormatGeneral(real value);

}  // namespace tessaro
