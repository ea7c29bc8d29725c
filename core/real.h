// The working type of all coordinate arithmetic: x87 80-bit extended
// precision (64-bit mantissa, round to nearest).
#pragma once

#include <limits>

namespace tessaro {

using real = long double;

static_assert(std::numeric_limits<real>::digits == 64,
              "Tessaro needs long double with a 64-bit mantissa (x87 extended precision)");

}  // namespace tessaro
