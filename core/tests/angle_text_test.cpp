/*
 * Checks angle texts in both directions: what DegreesToDms and DegreesToDmsInto write, what
 * DmsToDegrees and DmsPartsToDegrees read, and a round trip from -181 to 181 degrees. The tests
 * set the separators through ScopedSeparators first, because the texts depend on those in force,
 * and hand the readers a ScriptedPrompter, which records the box of a failed conversion.
 */
#include "core/angle_text.h"
#include "core/number_text.h"
#include "core/testing/scoped_separators.h"
#include "core/testing/scripted_prompter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tessaro {
namespace {

using testing::ScopedSeparators;
using testing::ScriptedPrompter;

TEST(DegreesToDms, WritesDegreesMinutesAndSeconds) {
    ScopedSeparators scope("1,500.3");
    struct Case {
        real value;
        const char* text;
    };
    // 38.5125 splits into 38 degrees, 30 minutes (0.5125 * 60 = 30.75) and 45 seconds (0.75 * 60).
    // Zero seconds are left out, and the minus is written even before 00 degrees, as for -0.5.
    const Case cases[] = {
        {38.5125L, "38o 30΄ 45.00000\""},
        {-38.5125L, "-38o 30΄ 45.00000\""},
        {-0.5L, "-00o 30΄"},
        {38, "38o 00΄"},
        {5, "05o 00΄"},
        {123, "123o 00΄"},
        {0, "00o 00΄"},
        {0.00003L / 3600, "00o 00΄ 00.00003\""},
        {-0.00003L / 3600, "-00o 00΄ 00.00003\""},
        {23.71633889L, "23o 42΄ 58.82000\""},
    };
    // One buffer written over case after case, a short text after a long one:
    // nothing of the text before may stay in it.
    std::string reused = "left over from an earlier text, longer than any angle";
    for (const Case& c : cases) {
        EXPECT_EQ(DegreesToDms(c.value), c.text) << static_cast<double>(c.value);
        DegreesToDmsInto(c.value, reused);
        EXPECT_EQ(reused, c.text) << static_cast<double>(c.value);
    }
}

TEST(DegreesToDms, UsesTheDecimalSeparatorInForce) {
    ScopedSeparators scope("1.500,3");
    EXPECT_EQ(DegreesToDms(38.5125L), "38o 30΄ 45,00000\"");
}

TEST(DmsToDegrees, ReadsWhatDegreesToDmsWrites) {
    ScopedSeparators scope("1,500.3");
    struct Case {
        const char* text;
        real value;
    };
    const Case cases[] = {
        {"38o 30΄ 45.00000\"", 38.5125L},
        {"-00o 30΄", -0.5L},
        {"-38o 30΄ 45.00000\"", -38.5125L},
        {"  38o 30΄\t\r\n", 38.5L},
        {"38o 30\u00B4 45\"", 38.5125L},  // acute accent typed for the tonos
        {"125", 12.0L / 3600},            // no degree mark: seconds less the last character
        {"38o", 38},
        {"", 0},
    };
    for (const Case& c : cases) {
        ScriptedPrompter p;
        EXPECT_NEAR(DmsToDegrees(c.text, p), c.value, 1e-15L) << c.text;
    }
}

TEST(DmsToDegrees, BadPartFailsThroughTextToNumber) {
    ScopedSeparators scope("1,500.3");
    ScriptedPrompter p;
    EXPECT_THROW(DmsToDegrees("38o 3x΄ 10\"", p), ConversionFailure);
    EXPECT_EQ(p.Texts(), std::vector<std::string>{"Error in transofmation of  3x to decimal number!"});
}

TEST(DmsPartsToDegrees, SignComesFromTheDegreesText) {
    ScopedSeparators scope("1,500.3");
    struct Case {
        const char *d, *m, *s;
        real value;
    };
    // A minus in the minutes is just a negative amount: 10 - 30/60 = 9.5. In the degrees text it
    // turns the whole angle, so "-0" with 30 minutes gives -0.5, a sign the number 0 would lose.
    const Case cases[] = {
        {"38", "30", "45", 38.5125L}, {"-0", "30", "0", -0.5L}, {"-38", "30", "", -38.5L},
        {"", "", "", 0},              {"10", "-30", "0", 9.5L},  {"0", "0", "36", 0.01L},
    };
    for (const Case& c : cases) {
        ScriptedPrompter p;
        EXPECT_NEAR(DmsPartsToDegrees(c.d, c.m, c.s, p), c.value, 1e-15L) << c.d << " " << c.m;
    }
}

TEST(AngleText, RoundTripKeepsTheValueToFiveMicroArcSeconds) {
    for (const char* sample : {"1,500.3", "1.500,3"}) {
        ScopedSeparators scope(sample);
        ScriptedPrompter p;
        for (real v = -181.0L; v <= 181.0L; v += 0.7654321987L) {
            // Seconds are written with five decimals, so rounding may cost half a unit of the last
            // one, 0.000005 seconds.
            const real back = DmsToDegrees(DegreesToDms(v), p);
            EXPECT_LE(std::fabs(back - v) * 3600, 0.000005L) << static_cast<double>(v);
        }
    }
}

}  // namespace
}  // namespace tessaro
