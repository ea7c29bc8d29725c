// The fast sine/cosine pair against the C library's sinl/cosl: within two
// units in the last place over the arguments the series meet (every
// quadrant, both signs, the quadrant edges), and the conventions at the ends.
#include "core/extended_math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tessaro {
namespace {

// One unit in the last place of v, but never below that of 1e-3: near a
// zero of the function the absolute error of the reduced argument counts,
// not the ulp of the tiny result.
real Ulp(real v) { return std::ldexp(1.0L, std::ilogb(std::max(std::fabs(v), 1e-3L)) - 63); }

template <class SineCosine>
void ExpectCloseBy(SineCosine sineCosine, real x) {
    real s, c;
    sineCosine(x, s, c);
    EXPECT_LE(std::fabs(s - sinl(x)), 2 * Ulp(sinl(x))) << "sin " << static_cast<double>(x);
    EXPECT_LE(std::fabs(c - cosl(x)), 2 * Ulp(cosl(x))) << "cos " << static_cast<double>(x);
}

void ExpectClose(real x) {
    ExpectCloseBy([](real a, real& s, real& c) { SinCos(a, s, c); }, x);
}

TEST(SinCos, WithinTwoUlpsOfTheLibraryOverTheQuadrants) {
    std::uint64_t state = 5;
    for (int i = 0; i < 200000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const real u = static_cast<real>(state >> 11) / 9007199254740992.0L;
        ExpectClose(-20.0L + 40.0L * u);
        if (HasFailure()) return;
    }
}

TEST(SinCos, EdgesOfTheReduction) {
    const real pi4 = 0.785398163397448309616L;
    for (real x : {0.0L, -0.0L, 1e-30L, pi4, std::nextafter(pi4, 1.0L), 2 * pi4, 4 * pi4, 6 * pi4, 8 * pi4,
                   -2 * pi4, -3 * pi4, 0.59341194567807205616L, 1.5L, 9.4L, 1000.0L, -123456.789L, 1048575.0L,
                   1048577.0L, 5e9L}) {
        ExpectClose(x);
    }
    real s, c;
    SinCos(0.0L, s, c);
    EXPECT_EQ(s, 0.0L);
    EXPECT_EQ(c, 1.0L);
}

// The variant with double coefficients and tails: the same two ulps, over
// the same random arguments and the edges of the reduction and of its
// hand-over to the library.
TEST(SinCosLight, WithinTwoUlpsOfTheLibrary) {
    const auto light = [](real a, real& s, real& c) { SinCosLight(a, s, c); };
    std::uint64_t state = 7;
    for (int i = 0; i < 200000 && !HasFailure(); ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        ExpectCloseBy(light, -20.0L + 40.0L * (static_cast<real>(state >> 11) / 9007199254740992.0L));
    }
    const real pi4 = 0.785398163397448309616L;
    for (real x : {0.0L, -0.0L, 1e-30L, pi4, 2 * pi4, -3 * pi4, 0.6L, 1048575.0L, 1048577.0L}) ExpectCloseBy(light, x);
    real s, c;
    SinCosLight(std::numeric_limits<real>::quiet_NaN(), s, c);
    EXPECT_TRUE(std::isnan(s) && std::isnan(c));
}

TEST(SinCos, ZeroFromTwoToTheSixtyThirdAndNaNStaysNaN) {
    for (real x : {9223372036854775808.0L, -9223372036854775808.0L, 1e30L}) {
        real s = 1, c = 1;
        SinCos(x, s, c);
        EXPECT_EQ(s, 0.0L);
        EXPECT_EQ(c, 0.0L);
    }
    real s, c;
    SinCos(std::numeric_limits<real>::quiet_NaN(), s, c);
    EXPECT_TRUE(std::isnan(s)) << s;
    EXPECT_TRUE(std::isnan(c)) << c;
}

}  // namespace
}  // namespace tessaro
