// Elementary functions at full 80-bit precision, with the conventions the
// projection series rely on.
#pragma once

#include "core/real.h"

namespace tessaro {

// Sine and cosine of an angle in radians. Arguments of magnitude 2^63 or
// more give 0 (the x87 instructions cannot reduce them).
real Sin(real x);
real Cos(real x);

// x^n for n >= 0 by repeated squaring and multiplication, never through
// logarithms, so small whole powers stay as exact as plain products.
constexpr real IntPower(real x, unsigned n) {
    real result = 1.0L;
    while (n != 0) {
        if (n & 1u) result *= x;
        n >>= 1;
        if (n != 0) x *= x;
    }
    return result;
}

}  // namespace tessaro
