// The fixed-point writer against printf("%.*Lf"), which rounds the exact
// binary value to nearest with ties to even: a table of exact ties, values
// at the ends of the exact path, and random values of every size.
#include "core/fixed_point_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

namespace tessaro {
namespace {

std::string Printf(real value, int decimals) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%.*Lf", decimals, std::fabs(value));
    return buf;
}

std::string Written(real value, int decimals) {
    std::string out = "x";  // appends, keeps what is there
    EXPECT_TRUE(AppendFixedDigits(value, decimals, out)) << static_cast<double>(value);
    return out.substr(1);
}

struct Case {
    real value;
    int decimals;
};

TEST(FixedPointText, TiesAndEndsAsPrintf) {
    const real below2to64 = std::nextafter(18446744073709551616.0L, 0.0L);
    const Case cases[] = {
        // exact ties, both directions of the even rule
        {0.125L, 2}, {0.375L, 2}, {2.5L, 0}, {3.5L, 0}, {0.5L, 0}, {1.5L, 0}, {0.0625L, 3}, {0.0375L, 3},
        {1234.5625L, 3}, {1234.4375L, 3}, {-0.125L, 2}, {4503599627370496.5L, 0}, {0.00048828125L, 10},
        // carries through every digit, rounding to zero
        {999.9995L, 3}, {9.99999999L, 5}, {0.0004L, 3}, {-0.0004L, 3}, {0.0L, 3}, {-0.0L, 0},
        // large values and the end of the exact path
        {9223372036854775808.0L, 3}, {below2to64, 0}, {below2to64, 19}, {123456789012345678.9L, 2},
        {4321987.5125L, 15}, {0.1L, 19}, {1.0L / 3.0L, 19},
        // tiny values: to zero, or just above half of the last decimal
        {1e-30L, 5}, {std::numeric_limits<real>::denorm_min(), 19}, {5.000000001e-20L, 19}, {5e-20L, 19},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Written(c.value, c.decimals), Printf(c.value, c.decimals))
            << static_cast<double>(c.value) << " with " << c.decimals << " decimals";
    }
}

TEST(FixedPointText, RandomValuesOfEverySizeAsPrintf) {
    std::uint64_t state = 3;
    auto next = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return state;
    };
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t bits = next() | (1ULL << 63);  // a normal significand
        const int exponent = static_cast<int>(next() % 134) - 70;  // up to just below 2^64
        const real value = std::ldexp(static_cast<real>(bits), exponent - 63);
        const int decimals = static_cast<int>(next() % 20);
        ASSERT_EQ(Written(value, decimals), Printf(value, decimals))
            << static_cast<double>(value) << " with " << decimals << " decimals";
    }
}

TEST(FixedPointText, LeavesWhatItCannotWriteExactly) {
    for (const Case& c : {Case{18446744073709551616.0L, 0}, Case{1e30L, 3}, Case{1.5L, 20}, Case{1.5L, -1},
                          Case{std::numeric_limits<real>::infinity(), 3},
                          Case{std::numeric_limits<real>::quiet_NaN(), 3}}) {
        std::string out = "kept";
        EXPECT_FALSE(AppendFixedDigits(c.value, c.decimals, out)) << static_cast<double>(c.value);
        EXPECT_EQ(out, "kept");
    }
}

}  // namespace
}  // namespace tessaro
