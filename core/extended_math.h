// Elementary functions at full 80-bit precision, with the conventions the
// projection series rely on.
#pragma once

#include "core/real.h"

namespace tessaro {

// Sine and cosine of an angle in radians through the C library (sinl/cosl).
// Arguments of magnitude 2^63 or more give 0 (the x87 instructions cannot
// reduce them).
real Sin(real x);
real Cos(real x);

// Sine and cosine of one angle together, accurate to about one unit in the
// last place of the 80-bit result but not always the same bits as Sin/Cos:
// the argument is reduced by multiples of pi/32 (a three-part constant) to
// |r| <= pi/64, short series in r are summed in 80 bits and turned by a
// table of sin(i pi/32). It costs a fraction of one sinl call (glibc reduces
// every argument above pi/4 the slow way) and gives the same bits on every
// platform. Arguments beyond 2^20 go to Sin/Cos; from 2^63 on both are 0.
void SinCos(real x, real& sine, real& cosine);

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
