#include "core/extended_math.h"

#include <cmath>

namespace tessaro {

namespace {
// 2^63: from here on the x87 sine and cosine leave the argument unreduced.
constexpr real kTwoTo63 = 9223372036854775808.0L;

// Up to here k = round(x * 2/pi) stays below 2^20, so k times the 40-bit
// head and middle of pi/2 are exact products.
constexpr real kFastLimit = 1048576.0L;

constexpr real kPiOver4 = 0x1.921fb54442d1846ap-1L;
constexpr real kTwoOverPi = 0x1.45f306dc9c882a54p-1L;
// pi/2 = kHalfPi1 + kHalfPi2 + kHalfPi3 to about 2^-145.
constexpr real kHalfPi1 = 0xc90fdaa221p-39L;
constexpr real kHalfPi2 = 0xd18469898dp-80L;
constexpr real kHalfPi3 = -0xeba3f91f1976b7eep-146L;
// Adding and subtracting 1.5 * 2^63 rounds an 80-bit value to a whole number.
constexpr real kRoundingShift = 0x1.8p63L;

// Taylor series on |r| <= pi/4: the first term left out is below 2^-80 of
// the result. Coefficients (-1)^k / n! rounded to 64 bits.
real SinSeries(real r) {
    const real z = r * r;
    const real p =
        -0xaaaaaaaaaaaaaaabp-66L +
        z * (0x8888888888888889p-70L +
        z * (-0xd00d00d00d00d00dp-76L +
        z * (0xb8ef1d2ab6399c7dp-82L +
        z * (-0xd7322b3faa271c7fp-89L +
        z * (0xb092309d43684be5p-96L +
        z * (-0xd73f9f399dc0f88fp-104L +
        z * (0xca963b81856a5359p-112L +
        z * (-0x97a4da340a0ab926p-120L +
        z * 0xb8dc77b6e7ab8c5fp-129L))))))));
    return r + r * z * p;
}

real CosSeries(real r) {
    const real z = r * r;
    const real q =
        0xaaaaaaaaaaaaaaabp-68L +
        z * (-0xb60b60b60b60b60bp-73L +
        z * (0xd00d00d00d00d00dp-79L +
        z * (-0x93f27dbbc4fae397p-85L +
        z * (0x8f76c77fc6c4bdaap-92L +
        z * (-0xc9cba54603e4e906p-100L +
        z * (0xd73f9f399dc0f88fp-108L +
        z * (-0xb413c31dcbecbbdep-116L +
        z * 0xf2a15d201011283dp-125L)))))));
    // 1 - z/2 + z^2 q, with the small part gathered first.
    return 1.0L - (0.5L * z - z * z * q);
}

}  // namespace

real Sin(real x) { return std::fabs(x) >= kTwoTo63 ? 0.0L : std::sin(x); }

real Cos(real x) { return std::fabs(x) >= kTwoTo63 ? 0.0L : std::cos(x); }

void SinCos(real x, real& sine, real& cosine) {
    const real ax = std::fabs(x);
    if (ax <= kPiOver4) {
        sine = SinSeries(x);
        cosine = CosSeries(x);
        return;
    }
    if (!(ax < kFastLimit)) {  // also NaN
        sine = Sin(x);
        cosine = Cos(x);
        return;
    }
    const real k = (x * kTwoOverPi + kRoundingShift) - kRoundingShift;
    const real r = ((x - k * kHalfPi1) - k * kHalfPi2) - k * kHalfPi3;
    const real s = SinSeries(r);
    const real c = CosSeries(r);
    switch (static_cast<long long>(k) & 3) {
        case 0: sine = s; cosine = c; break;
        case 1: sine = c; cosine = -s; break;
        case 2: sine = -s; cosine = -c; break;
        default: sine = -c; cosine = s; break;
    }
}

}  // namespace tessaro
