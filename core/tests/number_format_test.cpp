/*
 * Fixes the texts that numbers are written as: rounded to a number of decimals with optional
 * grouping and padding, in a general form without fixed decimals, and appended to an existing
 * string. The decimal and grouping marks are those in force when the number is formatted, so tests
 * whose texts contain marks first set them with ScopedSeparators.
 */
#include "core/number_format.h"
#include "core/testing/scoped_separators.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>

namespace tessaro {
namespace {

using testing::ScopedSeparators;

TEST(NumberFormat, GridCellPatterns) {
    ScopedSeparators scope("1,500.3");
    // The number is right-aligned in ten characters and one blank follows: 12.500 takes six, so
    // four blanks lead. A longer number widens the cell and is never cut.
    EXPECT_EQ(FormatF10_3(12.5L), "    12.500 ");
    EXPECT_EQ(FormatF10_3(1234567.875L), "1234567.875 ");
    EXPECT_EQ(FormatF10_3(-0.0004L), "     0.000 ");
    EXPECT_EQ(FormatN10_3(12.5L), "    12.500 ");
    EXPECT_EQ(FormatN10_3(1234567.875L), "1,234,567.875 ");
    EXPECT_EQ(FormatN10_3(-1234.5L), "-1,234.500 ");
    EXPECT_EQ(FormatN10_3(-123.5L), "  -123.500 ");
}

TEST(NumberFormat, FollowsTheSeparatorsInForce) {
    ScopedSeparators scope("1.500,3");
    EXPECT_EQ(FormatN10_3(1234567.875L), "1.234.567,875 ");
    EXPECT_EQ(FormatF10_3(1234567.875L), "1234567,875 ");
    EXPECT_EQ(FormatGrouped(-1234.5L), "-1.234,500");
    ScopedSeparators nbsp("1\u00A0500,3");
    // Width counts characters, not bytes.
    EXPECT_EQ(FormatNumber(1234.5L, 1, true, 8), " 1\u00A0234,5");
}

TEST(NumberFormat, RoundingAndZero) {
    ScopedSeparators scope("1,500.3");
    EXPECT_EQ(FormatGrouped(0.0L), "0.000");
    EXPECT_EQ(FormatGrouped(-0.0004L), "0.000");   // no "-0.000"
    EXPECT_EQ(FormatGrouped(-0.0006L), "-0.001");
    // Rounding carries into a new group, so grouping has to follow the rounding.
    EXPECT_EQ(FormatGrouped(999.9996L), "1,000.000");
    EXPECT_EQ(FormatGrouped(0.125L, 2), "0.12");     // exact tie: even digit
    EXPECT_EQ(FormatGrouped(0.375L, 2), "0.38");
    EXPECT_EQ(FormatNumber(3, 3, false, 2), "3.000");
    EXPECT_EQ(FormatNumber(-3, 3, false, 2), "-3.000");
    EXPECT_EQ(FormatNumber(7, 0), "7");
}

TEST(NumberFormat, GeneralForm) {
    ScopedSeparators scope("1,500.3");
    struct Case {
        real value;
        const char* text;
    };
    // Fifteen significant digits are kept, which is why 2/3 ends in 7. 0.00001 and a 15-digit
    // whole number are still written out, while 1.5E-6 and 1E15 take an exponent.
    const Case cases[] = {
        {120.5L, "120.5"},   {0, "0"},           {-2.25L, "-2.25"},
        {0.1L, "0.1"},       {1e-5L, "0.00001"}, {1.5e-6L, "1.5E-6"},
        {1e15L, "1E15"},     {123456789012345.0L, "123456789012345"},
        {1.0L / 3, "0.333333333333333"},         {2.0L / 3, "0.666666666666667"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatGeneral(c.value), c.text);
    ScopedSeparators comma("1.500,3");
    EXPECT_EQ(FormatGeneral(120.5L), "120,5");
}

// A list of numbers appended in place reads as the numbers formatted one
// by one, whatever the separators, the decimals and the values.
TEST(NumberFormat, AppendedNumbersAreTheFormattedOnes) {
    const real inf = std::numeric_limits<real>::infinity();
    const real values[] = {0.0L,       -0.0L,        12.5L,         -0.0004L,          0.0005L,
                           -1234.5L,   421769.2655L, 4206310.4549L, 1e15L,             -1e19L,
                           3e25L,      inf,          -inf,          std::numeric_limits<real>::quiet_NaN()};
    // A fixed seed repeats the same values in each run, so a failure can be reproduced.
    std::mt19937_64 random(20261218);
    for (const char* sample : {"1,500.3", "1.500,3", "1500٫3"}) {
        ScopedSeparators scope(sample);
        std::vector<real> all(std::begin(values), std::end(values));
        for (int k = 0; k < 2000; ++k) {
            // Gives values from -10 000 000 to just under 10 000 000 in steps of 0.00001.
            all.push_back(static_cast<real>(static_cast<std::int64_t>(random() % 2000000000000ULL) - 1000000000000LL) /
                          1e5L);
        }
        for (const int decimals : {-1, 0, 1, 3, 6, 19, 20}) {
            // The leading x shows that appending keeps what the string already holds.
            std::string appended = "x", expected = "x";
            for (const real v : all) {
                AppendNumber(v, decimals, appended);
                expected += FormatNumber(v, decimals);
                appended += ' ';
                expected += ' ';
            }
            EXPECT_EQ(appended, expected) << sample << ", " << decimals << " decimals";
        }
    }
}

TEST(NumberFormat, NonFiniteValues) {
    EXPECT_EQ(FormatGrouped(std::numeric_limits<real>::quiet_NaN()), "NAN");
    EXPECT_EQ(FormatF10_3(std::numeric_limits<real>::infinity()), "       INF ");
    EXPECT_EQ(FormatGeneral(-std::numeric_limits<real>::infinity()), "-INF");
}

}  // namespace
}  // namespace tessaro
