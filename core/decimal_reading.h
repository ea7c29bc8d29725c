// A plain decimal number ("-123.456", "1e-7") read into a real with every
// bit of its 64-bit significand, correctly rounded, the same on every system.
#pragma once

#include "core/real.h"

#include <string_view>

namespace tessaro {

// Reads `text`: an optional '-', digits with an optional '.' and fraction
// (at least one digit), an optional exponent ('e' or 'E', optional sign,
// digits), nothing else. False when the text is not of that form or its
// value lies beyond the range of a real.
bool ReadPlainDecimal(std::string_view text, real& value);

}  // namespace tessaro
