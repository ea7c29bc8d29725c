#include "core/number_format.h"
#include "core/testing/scoped_separators.h"

#include <gtest/gtest.h>

#include <limits>

namespace tessaro {
namespace {

using testing::ScopedSeparators;

TEST(NumberFormat, GridCellPatterns) {
    ScopedSeparators scope("1,500.3");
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

TEST(NumberFormat, NonFiniteValues) {
    EXPECT_EQ(FormatGrouped(std::numeric_limits<real>::quiet_NaN()), "NAN");
    EXPECT_EQ(FormatF10_3(std::numeric_limits<real>::infinity()), "       INF ");
    EXPECT_EQ(FormatGeneral(-std::numeric_limits<real>::infinity()), "-INF");
}

}  // namespace
}  // namespace tessaro
