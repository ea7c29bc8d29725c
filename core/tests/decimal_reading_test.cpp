#include "core/decimal_reading.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <string>

namespace tessaro {
namespace {

std::string Bits(real v) {
    unsigned char b[10];
    std::memcpy(b, &v, sizeof b);
    std::string out;
    for (int i = 9; i >= 0; --i) {
        static const char hex[] = "0123456789abcdef";
        out += hex[b[i] >> 4];
        out += hex[b[i] & 15];
    }
    return out;
}

// The compiler's reading of each literal is the reference: correctly rounded
// to the 64-bit significand. A reading through a double loses the last 11
// bits of most of these.
TEST(ReadPlainDecimal, KeepsEveryBitOfTheSignificand) {
    struct Case {
        const char* text;
        real value;
    };
    const Case cases[] = {
        // Few digits and a small exponent: the quick way.
        {"0.1", 0.1L}, {"-0.3", -0.3L}, {"4234567.891", 4234567.891L}, {"38.123456789", 38.123456789L},
        {"0.000001", 0.000001L}, {"7E-2", 7E-2L}, {"1e27", 1e27L}, {"123456789012345678.9", 123456789012345678.9L},
        {"-0", -0.0L}, {"000.000", 0.0L}, {"100", 100.0L}, {"1.", 1.0L}, {".25", .25L},
        // More than 19 digits, or an exponent beyond the exact powers.
        {"0.33333333333333333333333", 0.33333333333333333333333L},
        {"12345678901234567890123", 12345678901234567890123.0L},
        {"1e-30", 1e-30L}, {"2.5e40", 2.5e40L}, {"-9.87654321e-300", -9.87654321e-300L},
        {"1.00000000000000000000000000000000000001", 1.00000000000000000000000000000000000001L},
    };
    for (const Case& c : cases) {
        real v = 12345;
        ASSERT_TRUE(ReadPlainDecimal(c.text, v)) << c.text;
        EXPECT_EQ(Bits(v), Bits(c.value)) << c.text;
    }
}

// Any real written with its shortest exact digits reads back to itself.
TEST(ReadPlainDecimal, ReadsBackTheShortestTextOfAnyReal) {
    for (real base : {1.0L / 3, 4212345.678L + 1.0L / 7, 38.0L + 1.0L / 9, 1e-9L / 7}) {
        for (int scale = 0; scale < 12; ++scale) {
            const real v = base * (scale + 1) * (scale % 2 ? -1 : 1);
            char buf[64];
            const auto r = std::to_chars(buf, buf + sizeof buf, v);
            const std::string text(buf, r.ptr);
            real back = 0;
            ASSERT_TRUE(ReadPlainDecimal(text, back)) << text;
            EXPECT_EQ(Bits(back), Bits(v)) << text;
        }
    }
}

TEST(ReadPlainDecimal, RefusesOtherFormsAndValuesBeyondRange) {
    for (const char* bad : {"", "+1", "1,5", " 1", "1 ", ".", "-", "1e", "1e+", "e5", "1.5.2", "0x10", "nan",
                            "inf", "1e99999", "-1e99999"}) {
        real v = 7;
        EXPECT_FALSE(ReadPlainDecimal(bad, v)) << bad;
        EXPECT_EQ(v, 7) << bad;
    }
}

}  // namespace
}  // namespace tessaro
