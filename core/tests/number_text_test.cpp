/*
 * Follows a number from text to value. The marks are captured from a formatted sample,
 * NormalizeNumberText rewrites a number to use the decimal mark in force, and ReadNumberForm and
 * TextToNumber read the result. The marks must be set first, because both rewriting and reading
 * depend on them. ReadNumberForm reports success by its return value, while TextToNumber shows a
 * message and throws ConversionFailure.
 */
#include "core/number_text.h"
#include "core/testing/scoped_separators.h"
#include "core/testing/scripted_prompter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace tessaro {
namespace {

using testing::ScopedSeparators;
using testing::ScriptedPrompter;

TEST(CaptureSeparators, TakesTheMarksFromTheFormattedSample) {
    struct Case {
        const char* sample;
        const char* decimal;
        const char* thousand;
    };
    // The sample is 1500.3 as a locale writes it: what stands between 1 and 500 is the grouping
    // mark, and what stands between 500 and 3 is the decimal mark.
    const Case cases[] = {
        {"1,500.3", ".", ","},
        {"1.500,3", ",", "."},
        {"1\u00A0500,3", ",", "\u00A0"},  // no-break space grouping
        {"1'500.3", ".", "'"},
        {"1500.3", ".", ""},              // a locale that does not group
        {"1500,3", ",", ""},
    };
    for (const Case& c : cases) {
        ScopedSeparators scope(c.sample);
        EXPECT_EQ(DecimalSep(), c.decimal) << c.sample;
        EXPECT_EQ(ThousandSep(), c.thousand) << c.sample;
    }
}

TEST(CaptureSeparators, SeparatorTextsCapturesAgain) {
    ScopedSeparators scope("1,500.3");
    // The sample changes inside the scope. Once SeparatorTexts has run, both the pair it returns
    // and DecimalSep have to follow the new sample.
    SetRegionalSample("1.500,3");
    const SeparatorPair p = SeparatorTexts();
    EXPECT_EQ(p.decimal, ",");
    EXPECT_EQ(p.thousand, ".");
    EXPECT_EQ(DecimalSep(), ",");
}

TEST(NormalizeNumberText, DecidesTheDecimalMark) {
    struct Case {
        const char* in;
        const char* outWithPoint;  // DecimalSep "."
        const char* outWithComma;  // DecimalSep ","
    };
    // With both marks present, the one that comes last is the decimal mark and the other must
    // group. In 12,345.6 the comma goes and the point becomes the mark in force, giving 12345.6 or
    // 12345,6. In 1234,567.8 the first group has four digits, so the text stays as it is.
    const Case cases[] = {
        {"1.234.567,89", "1234567.89", "1234567,89"},
        {"1,234,567.89", "1234567.89", "1234567,89"},
        {"1234,5", "1234.5", "1234,5"},
        {"1234.5", "1234.5", "1234,5"},
        {"1.234", "1.234", "1,234"},          // one point alone is the decimal mark
        {"1,234", "1.234", "1,234"},
        {"1.234.567", "1234567", "1234567"},  // several points: grouping
        {"1,234,567", "1234567", "1234567"},
        {"12,345.6", "12345.6", "12345,6"},
        // A grouping mark separates groups of exactly three digits;
        // anything else is no number and stays as written for its reader
        // to refuse.
        {"1.5,25", "1.5,25", "1.5,25"},
        {"1..2", "1..2", "1..2"},
        {"1.5.6", "1.5.6", "1.5.6"},
        {"1,2,3", "1,2,3", "1,2,3"},
        {"1234,567.8", "1234,567.8", "1234,567.8"},
        {"1,234,56", "1,234,56", "1,234,56"},
        {"-12.345.678,9e2", "-12345678.9e2", "-12345678,9e2"},
        {"-0,5", "-0.5", "-0,5"},
        // A name keeps its text: only what reads as a number is rewritten.
        {"A.1", "A.1", "A.1"},
        {"K,2", "K,2", "K,2"},
        {"Τ.Σ.12", "Τ.Σ.12", "Τ.Σ.12"},
        {"a,b,c", "a,b,c", "a,b,c"},
        {"12345", "12345", "12345"},
        {"", "", ""},
        {"ΣυστA", "ΣυστA", "ΣυστA"},
    };
    for (const Case& c : cases) {
        {
            ScopedSeparators scope("1,500.3");
            // Works on a copy because the text is rewritten in place and the next block needs the
            // original again.
            std::string t = c.in;
            NormalizeNumberText(t);
            EXPECT_EQ(t, c.outWithPoint) << c.in;
        }
        {
            ScopedSeparators scope("1.500,3");
            std::string t = c.in;
            NormalizeNumberText(t);
            EXPECT_EQ(t, c.outWithComma) << c.in;
        }
    }
}

TEST(TextToNumber, ReadsWhatThePlatformConversionAccepts) {
    ScopedSeparators scope("1,500.3");
    struct Case {
        const char* text;
        real value;
    };
    // An empty text counts as zero, blanks around a number are ignored, and digits may be missing
    // on one side of the point. A magnitude of exactly 1e15 is still accepted.
    const Case cases[] = {
        {"", 0},          {" 12 ", 12},       {"+1.5", 1.5L},   {"-2.5e3", -2500},
        {"7E-2", 0.07L},  {".5", 0.5L},       {"3.", 3},        {"0.1", 0.1L},
        {"38.25", 38.25L}, {"-0", 0},          {"4234567.89", 4234567.89L},
        {"1e15", 1e15L},  {"-1e15", -1e15L},
    };
    for (const Case& c : cases) {
        ScriptedPrompter p;
        EXPECT_EQ(TextToNumber(c.text, p), c.value) << c.text;
        EXPECT_TRUE(p.shown.empty());
    }
}

// Coordinates as files hold them, up to 20 digits on either side of the
// point: each must be the 80-bit value nearest the decimal, the one the C
// library's correctly rounded strtold gives, to the last bit and the sign.
TEST(ReadNumberForm, ReadsEveryShortDecimalToTheNearestValue) {
    // The point has to be the mark here because strtold, which gives the expected values, reads
    // with the C locale's decimal point.
    ScopedSeparators scope("1,500.3");
    std::mt19937_64 random(20261218);
    // Chosen around the limit of 64-bit digit arithmetic: nineteen nines fit in an unsigned 64-bit
    // integer and twenty do not. The limit of 1e15 that TextToNumber keeps does not apply to
    // ReadNumberForm.
    std::vector<std::string> texts = {"9999999999999999999", "99999999999999999999", "0.9999999999999999999",
                                      "1844674407370955.1615", "-0.000", "000000000000000000000.5",
                                      "0.1", "-0.3", "123456.7890123456789", "4503599627370497.5",
                                      "+12.5", "-.5", "5.", "+0.000000000000000001"};
    for (int n = 0; n < 20000; ++n) {
        std::string t = random() % 4 == 0 ? "-" : "";
        const int whole = static_cast<int>(random() % 17);
        const int fraction = static_cast<int>(random() % 21);
        for (int k = 0; k < whole; ++k) t += static_cast<char>('0' + random() % 10);
        if (fraction > 0 || whole == 0) t += '.';
        // When both counts are zero, one digit is still added after the point, since a lone "." is
        // not a number.
        for (int k = 0; k < fraction || (whole == 0 && k == 0); ++k) t += static_cast<char>('0' + random() % 10);
        texts.push_back(t);
    }
    for (const std::string& t : texts) {
        const real expected = std::strtold(t.c_str(), nullptr);
        real got = 0;
        ASSERT_TRUE(ReadNumberForm(t, got)) << t;
        // Compares the ten bytes that an 80-bit value occupies; the rest of a long double is
        // padding with no defined content. Comparing bytes also tells -0 from 0, which == would
        // not.
        ASSERT_EQ(std::memcmp(&got, &expected, 10), 0) << t;
    }
}

TEST(TextToNumber, RefusesAnythingElseWithTheMessageThenThrows) {
    ScopedSeparators scope("1,500.3");
    // Reading does not normalize, so a comma is refused while the point is in force. 1e5000
    // exceeds the range of an 80-bit value, whereas 1e4000 fits it and fails only on the limit of
    // 1e15. Blanks alone are refused although an empty text is zero.
    for (const char* bad : {"1.234,5", "1,5", "abc", "1 2", "\t1", "1e", ".", "-", "  ", "1.5x",
                            "1e5000", "0x10", "nan", "1.2.3", "+-1", "--1", "1-", "+.",
                            // Magnitudes no coordinate or height can have.
                            "1e4000", "-1e4000", "1.0000001e15", "2000000000000000"}) {
        ScriptedPrompter p;
        try {
            TextToNumber(bad, p);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const ConversionFailure& f) {
            // The exception carries the text exactly as it was given, with blanks and tabs kept.
            EXPECT_EQ(f.Text(), bad);
        }
        ASSERT_EQ(p.shown.size(), 1u) << bad;
        EXPECT_EQ(p.shown[0].text,
                  std::string("Error in transofmation of ") + bad + " to decimal number!");
        EXPECT_EQ(p.shown[0].icon, IconKind::None);
        EXPECT_EQ(p.shown[0].buttons, ButtonSet::Ok);
    }
}

TEST(TextToNumber, FollowsTheDecimalSeparatorInForce) {
    ScopedSeparators scope("1.500,3");
    ScriptedPrompter p;
    EXPECT_EQ(TextToNumber("1234,5", p), 1234.5L);
    // The point is not taken for a grouping mark here; NormalizeNumberText would first have to
    // turn 1234.5 into 1234,5.
    EXPECT_THROW(TextToNumber("1234.5", p), ConversionFailure);
}

}  // namespace
}  // namespace tessaro
