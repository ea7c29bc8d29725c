// The quick way to the number a coordinate cell holds, for reading a large
// grid: the texts the grid itself writes ("  200,000.123 ") are read without
// the general reader's work, to the same value.
#pragma once

#include "core/real.h"

#include <string_view>

namespace tessaro {

// For a text of spaces, an optional '-', digits either plain or grouped in
// threes by ',' (then with a '.' and decimals after them), an optional '.'
// with decimals, and spaces, at most 19 digits in all, while '.' is the
// decimal separator: the value NormalizeNumberText and then TryTextToNumber
// give, and true. False for every other text, which is then to be read the
// general way (it may still be a number).
bool ReadPlainCellNumber(std::string_view text, real& value);

// The number of a cell as the heights are taken from the grid: the quick way
// above, else the general reader after the grouping marks of the locale in
// force are dropped; 0 for a text that is no number.
real CellNumberOrZero(std::string_view text);

}  // namespace tessaro
