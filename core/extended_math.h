// Elementary functions at full 80-bit precision, with the conventions the
// projection series rely on.
#pragma once

#include "core/real.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace tessaro {

// Sine and cosine of an angle in radians through the C library (sinl/cosl).
// Arguments of magnitude 2^63 or more give 0 (the x87 instructions cannot
// reduce them).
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

// Inline: the steps call it once or twice a point, and an 80-bit argument
// and results passed through memory cost a good part of its own work.
namespace sincos_detail {
// Up to here k = round(x * 32/pi) stays below 2^25, so k times the 40-bit
// head and middle of pi/32 are exact products.
inline constexpr real kFastLimit = 1048576.0L;

// Constants that only steer the reduction or weigh terms far below the
// result's last bit are held in 53 bits: the x87 loads a double in one
// cheap instruction and an 80-bit value in a slow microcoded one, and the
// loads of constants are a good part of the cost of this function.
// k only has to be the nearest whole number to x 32/pi up to a hair's
// breadth, where either neighbour serves (the series hold a little past
// pi/64).
inline constexpr double kThirtyTwoOverPi = static_cast<double>(0xa2f9836e4e44152ap-60L);
// pi/32 = kStep1 + kStep2 + kStep3 to about 2^-149 (pi/2 in three parts,
// scaled exactly by 1/16); kStep3 only corrects rLow, so 53 bits of it do.
inline constexpr real kStep1 = 0xc90fdaa221p-43L;
inline constexpr real kStep2 = 0xd18469898dp-84L;
inline constexpr double kStep3 = static_cast<double>(-0xeba3f91f1976b7eep-150L);
// Adding and subtracting 1.5 * 2^63 rounds an 80-bit value to a whole number.
inline constexpr real kRoundingShift = 0x1.8p63L;

// The Taylor coefficients of sin r from r^5 and of cos r from r^4.
inline constexpr double kSin5 = static_cast<double>(0x8888888888888889p-70L);
inline constexpr double kSin7 = static_cast<double>(-0xd00d00d00d00d00dp-76L);
inline constexpr double kSin9 = static_cast<double>(0xb8ef1d2ab6399c7dp-82L);
inline constexpr double kSin11 = static_cast<double>(-0xd7322b3faa271c7fp-89L);
inline constexpr double kCos4 = static_cast<double>(0xaaaaaaaaaaaaaaabp-68L);
inline constexpr double kCos6 = static_cast<double>(-0xb60b60b60b60b60bp-73L);
inline constexpr double kCos8 = static_cast<double>(0xd00d00d00d00d00dp-79L);
inline constexpr double kCos10 = static_cast<double>(-0x93f27dbbc4fae397p-85L);

// sin(i pi/32), i = 0..16, as a 64-bit head and the rounded rest, so the
// table adds no error of its own; cos(i pi/32) is entry 16 - i.
struct TableEntry {
    real head;
    double tail;  // below 2^-64 of the head: 53 bits of it are plenty
};
inline constexpr TableEntry kSineTable[17] = {
    {0.0L, 0.0L},
    {0xc8bd35e14da15f0fp-67L, -0xe31a4ddad10231dcp-133L},
    {0xc7c5c1e34d3055b2p-66L, 0xb991801c9f99b0a0p-131L},
    {0x94a03176acf82d46p-65L, -0xa368b1184b281159p-130L},
    {0xc3ef1535754b168dp-65L, 0xc48b0a967bf770dep-131L},
    {0xf15ae9c037b1d8f0p-65L, 0xd891d3c684161e3bp-130L},
    {0x8e39d9cd73464365p-64L, -0x88b6602680156f31p-129L},
    {0xa267992848eeb0c0p-64L, 0xed459fb8d6688d37p-130L},
    {0xb504f333f9de6484p-64L, 0xb2fb1366ea957d3ep-129L},
    {0xc5e40358a8ba05a7p-64L, 0x87b44bb324ce64d6p-129L},
    {0xd4db3148750d181ap-64L, -0x9cf17492537c1975p-132L},
    {0xe1c5978c05ed8692p-64L, -0xb1757c8d073a7f00p-132L},
    {0xec835e79946a3145p-64L, 0xfcc20463583ac302p-129L},
    {0xf4fa0ab6316ed2ecp-64L, 0xb1e2e3f81db8c62bp-131L},
    {0xfb14be7fbae58156p-64L, 0x85ca8d87f4a9c8bbp-130L},
    {0xfec46d1e89292cf0p-64L, 0x82721dfb8e4dd3dfp-129L},
    {0x8000000000000000p-63L, 0.0L},
};

// x = k pi/32 + r + rLow with |r| <= pi/64 (the first difference is exact,
// the rounding error of the second is kept in rLow); n is k modulo 2^32.
struct ReducedAngle {
    real r, rLow;
    unsigned n;
};
[[gnu::always_inline]] inline ReducedAngle ReduceByPiOver32(real x) {
    const real shifted = x * kThirtyTwoOverPi + kRoundingShift;
    const real k = shifted - kRoundingShift;
    const real a = x - k * kStep1;
    const real r = a - k * kStep2;
    const real rLow = ((a - r) - k * kStep2) - k * kStep3;
    // The low bits of the shifted value's 64-bit significand are k itself
    // (modulo 2^64): read there rather than converted, which on the x87
    // switches the rounding mode twice.
    std::uint64_t significand;
    std::memcpy(&significand, &shifted, sizeof significand);
    return {r, rLow, static_cast<unsigned>(significand)};
}
// s, c: the sine and cosine of x less its whole quarter turns, which n tells.
[[gnu::always_inline]] inline void TurnByQuarters(unsigned n, real s, real c, real& sine, real& cosine) {
    switch ((n >> 4) & 3u) {
        case 0: sine = s; cosine = c; break;
        case 1: sine = c; cosine = -s; break;
        case 2: sine = -s; cosine = -c; break;
        default: sine = -c; cosine = s; break;
    }
}

}  // namespace sincos_detail

// Sine and cosine of one angle together, accurate to about one unit in the
// last place of the 80-bit result but not always the same bits as Sin/Cos:
// the argument is reduced by multiples of pi/32 (a three-part constant) to
// |r| <= pi/64, short series in r are summed in 80 bits and turned by a
// table of sin(i pi/32). It costs a fraction of one sinl call (glibc reduces
// every argument above pi/4 the slow way) and gives the same bits on every
// platform. Arguments beyond 2^20 go to Sin/Cos; from 2^63 on both are 0.
// x = (16 q + i) pi/32 + r with |r| <= pi/64: the Taylor series of sin r and
// cos r - 1 to r^11 and r^10 leave out less than 2^-70 of the result, and
// the table entry (head and tail) turns them to the whole angle.
[[gnu::always_inline]] inline void SinCos(real x, real& sine, real& cosine) {
    using namespace sincos_detail;
    if (!(std::fabs(x) < kFastLimit)) {  // also NaN
        sine = Sin(x);
        cosine = Cos(x);
        return;
    }
    const auto [r, rLow, n] = ReduceByPiOver32(x);
    const real z = r * r;
    // Past r^3 (sine) and r^2 (cosine) every term is below 2^-24 of the
    // result, so its coefficient needs no more than 53 bits. The series are
    // summed in pairs of terms joined by z^2, not by Horner's rule: the
    // chain of dependent operations, which sets the cost, is half as long.
    const real z2 = z * z;
    const real sr = r + (rLow + r * z * ((-0xaaaaaaaaaaaaaaabp-66L + z * kSin5) +
                                         z2 * ((kSin7 + z * kSin9) + z2 * kSin11)));
    const real cm = z * (-0.5L + z * (kCos4 + z * kCos6) + z2 * z * (kCos8 + z * kCos10)) - r * rLow;
    const unsigned i = n & 15u;
    const real sa = kSineTable[i].head;
    const real ca = kSineTable[16 - i].head;
    const real s = sa + (kSineTable[i].tail + (sa * cm + ca * sr));
    const real c = ca + (kSineTable[16 - i].tail + (ca * cm - sa * sr));
    TurnByQuarters(n, s, c, sine, cosine);
}

// SinCos with the series' coefficients and the table's tails held as
// doubles: their rounding stays below 1e-20 of the result (the terms they
// scale are below 1e-3 of it), and the x87 loads a double several times
// faster than an 80-bit constant. Within about one unit in the last place
// of SinCos, not always the same bits; for the hot paths that need no more.
namespace sincos_detail {
struct DoubleTails {
    double tail[17];
};
constexpr DoubleTails MakeDoubleTails() {
    DoubleTails t{};
    for (int i = 0; i < 17; ++i) t.tail[i] = static_cast<double>(kSineTable[i].tail);
    return t;
}
inline constexpr DoubleTails kDoubleTails = MakeDoubleTails();
}  // namespace sincos_detail

[[gnu::always_inline]] inline void SinCosLight(real x, real& sine, real& cosine) {
    using namespace sincos_detail;
    if (!(std::fabs(x) < kFastLimit)) {  // also NaN
        sine = Sin(x);
        cosine = Cos(x);
        return;
    }
    const auto [r, rLow, n] = ReduceByPiOver32(x);
    const real z = r * r;
    constexpr double s3 = -0xaaaaaaaaaaaaaaabp-66L, s5 = 0x8888888888888889p-70L, s7 = -0xd00d00d00d00d00dp-76L,
                     s9 = 0xb8ef1d2ab6399c7dp-82L, s11 = -0xd7322b3faa271c7fp-89L;
    constexpr double c4 = 0xaaaaaaaaaaaaaaabp-68L, c6 = -0xb60b60b60b60b60bp-73L, c8 = 0xd00d00d00d00d00dp-79L,
                     c10 = -0x93f27dbbc4fae397p-85L;
    const real sr = r + (rLow + r * z * (s3 + z * (s5 + z * (s7 + z * (s9 + z * s11)))));
    const real cm = z * (-0.5L + z * (c4 + z * (c6 + z * (c8 + z * c10)))) - r * rLow;
    const unsigned i = n & 15u;
    const real sa = kSineTable[i].head;
    const real ca = kSineTable[16 - i].head;
    const real s = sa + (kDoubleTails.tail[i] + (sa * cm + ca * sr));
    const real c = ca + (kDoubleTails.tail[16 - i] + (ca * cm - sa * sr));
    TurnByQuarters(n, s, c, sine, cosine);
}

}  // namespace tessaro
