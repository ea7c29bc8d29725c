/*
 * Checks the way from a line of the table to a CoefRow: SplitTableLine cuts it at the bars, strips
 * the fields and puts the decimal separator in force into the coefficients, then RowFromFields
 * checks each field's form and converts it. Because the separator is shared state, the whole-line
 * test runs once with a point and once with a comma.
 */
#include "data/table/table_row.h"

#include "core/number_text.h"
#include "core/testing/scripted_prompter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tessaro {
namespace {

// Runs with a decimal comma or a decimal point in force, as the user's
// regional settings may be.
class TableRowTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // The sample has to be set first, since CaptureSeparators takes over what is in force at
        // that moment.
        SetRegionalSample(GetParam());
        CaptureSeparators();
    }
    // Puts the decimal point back for the tests that follow; the message expected for "1.234,5"
    // further down depends on it.
    void TearDown() override {
        SetRegionalSample("1,500.3");
        CaptureSeparators();
    }
    testing::ScriptedPrompter prompter;
};

TEST_P(TableRowTest, ReadsAWholeLine) {
    const std::string line =
        " 19 |37|45|-|0|15|20|\tΑθήναι-Πειραιεύς |452996,01|4178032,26|0,9996362|-0,0057297|1,5|-2,5E-003"
        "||8,00E-010|-2,80E-010|-8,70E-010|7|\t-7,5 ";
    const CoefRow row = RowFromFields(SplitTableLine(line), prompter);
    // The first field and the seventh are both whole numbers; 19 and 20 differ so that an exchange
    // of the two would show.
    EXPECT_EQ(row.intkod, 19);
    EXPECT_EQ(row.f, "37o 45");
    EXPECT_EQ(row.l, "-0o 15");
    EXPECT_EQ(row.kod, 20);
    EXPECT_EQ(row.periox, "Αθήναι-Πειραιεύς");
    // The twelve coefficients alternate between a and b: 452996,01 is a[0], 4178032,26 is b[0],
    // 0,9996362 is a[1], and so on. The empty seventh one is a[3] and reads as 0.
    EXPECT_EQ(row.a, (std::array<double, 6>{452996.01, 0.9996362, 1.5, 0, -2.80E-010, 7}));
    EXPECT_EQ(row.b, (std::array<double, 6>{4178032.26, -0.0057297, -2.5E-3, 8.00E-010, -8.70E-010, -7.5}));
    EXPECT_TRUE(prompter.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(DecimalMarks, TableRowTest, ::testing::Values("1,500.3", "1.500,3"));

TEST(SplitTableLine, CutsStripsAndMarksOnlyTheFirstCommaOfCoefficients) {
    const TableFields f = SplitTableLine("a,b |\x1F c\x7F|||||||1,2,3|,5");
    EXPECT_EQ(f.count, 10u);
    EXPECT_EQ(f.field[0], "a,b");      // not a coefficient: commas stay
    EXPECT_EQ(f.field[1], "c\x7F");    // only codes 0-32 are stripped
    // Only the first comma can be the decimal mark; the second stays, so with a point in force
    // "1,2,3" becomes "1.2,3" and is left for the conversion to refuse.
    EXPECT_EQ(f.field[8], "1" + DecimalSep() + "2,3");
    EXPECT_EQ(f.field[9], DecimalSep() + "5");
    EXPECT_EQ(f.field[19], "");
    // Fields beyond the twentieth are still counted, which lets RowFromFields refuse a line that
    // is too long.
    EXPECT_EQ(SplitTableLine("|||||||||||||||||||||||").count, 24u);
}

TEST(RowFromFields, RefusesFieldsOutOfForm) {
    const std::string good = "1|38|15|+|1|30|7|Name|1|2|3|4|5|6|7|8|9|10|11|12";
    testing::ScriptedPrompter prompter;
    // The accepted lines come first and show that the general form and empty coefficients pass, so
    // a refusal below is due to the damaged part.
    ASSERT_NO_THROW(RowFromFields(SplitTableLine(good), prompter));
    // A "0" in the sign field is accepted and kept as a leading digit, giving "01o 30".
    EXPECT_EQ(RowFromFields(SplitTableLine("1|38|15|0|1|30|7|N||||||||||||"), prompter).l, "01o 30");
    const char* bad[] = {
        "1|38|15|+|1|30|7|Name|1|2|3|4|5|6|7|8|9|10|11",          // 19 fields
        "1|38|15|+|1|30|7|Name|1|2|3|4|5|6|7|8|9|10|11|12|",      // 21 fields
        "1a|38|15|+|1|30|7|Name||||||||||||",                     // intkod
        "1|38|15|+|1|30|0x7|Name||||||||||||",                    // kod
        "1|38|15|+|1|30|2147483648|Name||||||||||||",             // kod beyond 32 bits
        "1|8|15|+|1|30|7|Name||||||||||||",                       // one-digit latitude
        "1|38|60|+|1|30|7|Name||||||||||||",                      // 60 minutes
        "1|38|15|+|12|30|7|Name||||||||||||",                     // two-digit longitude
        "1|38|15|5|1|30|7|Name||||||||||||",                      // sign
        "1|38|15||1|30|7|Name||||||||||||",                       // no sign
        "1|38|15|+|1|30|7|Name|1e999|||||||||||",                 // no finite double
        // Damage a tolerant reading would take for a number.
        "1|38|15|+|1|30|7|Name|-2,57E-00\x15|||||||||||",         // a control character, a short exponent
        "1|38|15|+|1|30|7|Name|\x01-7,5|||||||||||",
        "1|38|15|+|1|30|7|Name|-2,5E-3|||||||||||",
        "1|38|15|+|1|30|7|Name|-2,5e-003|||||||||||",
        "1|38|15|+|1|30|7|Name|-2,5E003|||||||||||",
    };
    for (const char* line : bad) EXPECT_THROW(RowFromFields(SplitTableLine(line), prompter), TableRowError) << line;
    // A field out of form is reported by the exception alone, without a message to the user.
    EXPECT_TRUE(prompter.shown.empty());
}

TEST(RowFromFields, ACoefficientThatIsNoNumberShowsItsMessageAndFails) {
    testing::ScriptedPrompter prompter;
    EXPECT_THROW(RowFromFields(SplitTableLine("1|38|15|+|1|30|7|Name|||1.234,5|||||||||"), prompter),
                 ConversionFailure);
    ASSERT_EQ(prompter.shown.size(), 1u);
    // The first comma has become the point in force, so the message shows "1.234.5" and not the
    // text of the line. This case throws ConversionFailure, not TableRowError.
    EXPECT_EQ(prompter.shown[0].text, "Error in transofmation of 1.234.5 to decimal number!");
}

TEST(RowFromFields, KeepsTheFirst40CharactersOfTheAreaName) {
    testing::ScriptedPrompter prompter;
    const std::string name = "Αβγδεζηθικ" "Αβγδεζηθικ" "Αβγδεζηθικ" "Αβγδεζηθικ" "Λ";
    const CoefRow row = RowFromFields(SplitTableLine("1|38|15|+|1|30|7|" + name + "||||||||||||"), prompter);
    // The name has 41 letters of two bytes each, so dropping two bytes leaves 40. The limit counts
    // characters: 40 bytes would keep only 20 of these letters.
    EXPECT_EQ(row.periox, name.substr(0, name.size() - 2));
}

TEST(ParseDecimalInt32, TakesSignedDecimalsWithin32Bits) {
    std::int32_t v = 0;
    EXPECT_TRUE(ParseDecimalInt32("-2147483648", v));
    EXPECT_EQ(v, INT32_MIN);
    EXPECT_TRUE(ParseDecimalInt32("+2147483647", v));
    EXPECT_EQ(v, INT32_MAX);
    // The Arabic-Indic digit is refused because only ASCII digits count, and the last number
    // exceeds even 64 bits, so an overflow must be noticed and not wrap round.
    for (const char* s : {"", "-", "2147483648", "1 2", "١", "99999999999999999999"})
        EXPECT_FALSE(ParseDecimalInt32(s, v)) << s;
}

}  // namespace
}  // namespace tessaro
