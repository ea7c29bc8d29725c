#include "core/extended_math.h"

#include <cmath>

namespace tessaro {

namespace {
// 2^63: from here on the x87 sine and cosine leave the argument unreduced.
constexpr real kTwoTo63 = 9223372036854775808.0L;
}  // namespace

real Sin(real x) { return std::fabs(x) >= kTwoTo63 ? 0.0L : std::sin(x); }

real Cos(real x) { return std::fabs(x) >= kTwoTo63 ? 0.0L : std::cos(x); }

}  // namespace tessaro
