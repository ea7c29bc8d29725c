/*
 * Checks how FindSheet turns a typed text into a row of a CoefTable and copies that row into a
 * SystType, and how the notes on doubtful sheets are looked up and parsed. The fixture holds four
 * rows, an output preset to values that none of them gives, and a prompter that records the
 * messages shown. A search that succeeds must show nothing, and one that fails must show a single
 * warning and leave the output as it was.
 */
#include "data/table/sheet_lookup.h"

#include "core/testing/scripted_prompter.h"
#include "data/points/import_line_reader.h"
#include "data/table/doubtful_sheets.h"
#include "data/testing/regional_sample.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

// Sets only the code, the position texts and the area name; the coefficients stay as CoefRow
// starts them, since no test here compares them.
CoefRow Row(std::int32_t kod, std::string f, std::string l, std::string periox) {
    CoefRow r;
    r.kod = kod;
    r.f = std::move(f);
    r.l = std::move(l);
    r.periox = std::move(periox);
    return r;
}

// The rows go in sorted neither by code nor by area, so a search cannot succeed just because the
// insertion order suits it. Two of them, codes 8 and 123, share the name "Αγιά".
class FindSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        table.AddRow(Row(95, "38o 15", "-0o 30", "Βόλος"));
        table.AddRow(Row(8, "37o 45", "+1o 15", "Αγιά"));
        table.AddRow(Row(123, "40o 15", "-3o 45", "Αγιά"));
        table.AddRow(Row(7, "39o 45", "01o 15", "9ος"));
        finalSet.Fo = 1;
        finalSet.Lo = 2;
        finalSet.Kod = 3;
        finalSet.Periox = "before";
    }

    void ExpectUnchanged() {
        EXPECT_EQ(finalSet.Fo, 1);
        EXPECT_EQ(finalSet.Lo, 2);
        EXPECT_EQ(finalSet.Kod, 3);
        EXPECT_EQ(finalSet.Periox, "before");
    }

    CoefTable table;
    SystType finalSet;
    testing::ScriptedPrompter prompter;
};

TEST_F(FindSheetTest, TakesALeadingDigitOneToEightAsACode) {
    ASSERT_TRUE(FindSheet(table, "8", finalSet, prompter));
    // Degrees and minutes become decimal degrees: "37o 45" is 37 + 45/60 = 37.75 and "+1o 15" is
    // 1.25. Quarters of a degree are exact in binary, so plain equality holds.
    EXPECT_EQ(finalSet.Fo, 37.75L);
    EXPECT_EQ(finalSet.Lo, 1.25L);
    EXPECT_EQ(finalSet.Kod, 8);
    EXPECT_EQ(finalSet.Periox, "Αγιά");
    EXPECT_EQ(table.ActiveOrder(), CoefOrder::Kod);

    ASSERT_TRUE(FindSheet(table, "0123", finalSet, prompter));  // '0' and more characters: a code
    EXPECT_EQ(finalSet.Fo, 40.25L);
    // The sign covers the minutes as well: "-3o 45" is -(3 + 45/60), not -3 + 45/60.
    EXPECT_EQ(finalSet.Lo, -3.75L);
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(FindSheetTest, TakesEveryOtherTextAsAnAreaNameAndFindsTheFirstInAreaOrder) {
    ASSERT_TRUE(FindSheet(table, "Βόλος", finalSet, prompter));
    EXPECT_EQ(finalSet.Kod, 95);
    EXPECT_EQ(finalSet.Lo, -0.5L);  // "-0o 30": the sign of "-0" counts
    ASSERT_TRUE(FindSheet(table, "Αγιά", finalSet, prompter));
    // Row 123 bears the same name, so this pins down which of the two is taken.
    EXPECT_EQ(finalSet.Kod, 8);
    EXPECT_EQ(table.ActiveOrder(), CoefOrder::Periox);
    ASSERT_TRUE(FindSheet(table, "9ος", finalSet, prompter));  // '9' begins an area name
    EXPECT_EQ(finalSet.Lo, 1.25L);                            // "01o 15"
    EXPECT_TRUE(prompter.shown.empty());
}

// The wording of the message does not tell which search was made: "95" is searched as an area name
// and so misses the row with code 95, yet the message speaks of a code.
TEST_F(FindSheetTest, ReportsEachKindOfMissingSheet) {
    const struct {
        const char* text;
        std::string message;
    } cases[] = {
        {"", "Δεν έχει οριστεί το φύλο χάρτου"},
        {"0", "Δεν υπάρχει φύλο χάρτου με κωδικό 0"},    // looked up as an area name
        {"95", "Δεν υπάρχει φύλο χάρτου με κωδικό 95"},  // likewise: 95 > "9"
        {"12", "Δεν υπάρχει φύλο χάρτου με κωδικό 12"},
        {"12a", "Δεν υπάρχει φύλο χάρτου με κωδικό 12a"},  // no whole number: no sheet
        {"99999999999", "Δεν υπάρχει φύλο χάρτου που να αντιστοιχεί στο+\rόνομα περιοχής \"99999999999\" που δόθηκε"},
        {"Αθήναι", "Δεν υπάρχει φύλο χάρτου που να αντιστοιχεί στο+\rόνομα περιοχής \"Αθήναι\" που δόθηκε"},
        {"αγιά", "Δεν υπάρχει φύλο χάρτου που να αντιστοιχεί στο+\rόνομα περιοχής \"αγιά\" που δόθηκε"},
    };
    for (const auto& c : cases) {
        // A new prompter for each case, so that the count of one message belongs to this call
        // alone.
        testing::ScriptedPrompter p;
        EXPECT_FALSE(FindSheet(table, c.text, finalSet, p)) << c.text;
        ASSERT_EQ(p.shown.size(), 1u) << c.text;
        EXPECT_EQ(p.shown[0].text, c.message);
        EXPECT_EQ(p.shown[0].icon, IconKind::Warning);
        EXPECT_EQ(p.shown[0].buttons, ButtonSet::Cancel);
        ExpectUnchanged();
    }
}

// Area names with dots as a point file's system line delivers them: every
// field is read as numbers are, which drops two dots and turns one into the
// decimal separator in force.
TEST(FindSheetFromASystemLine, FindsAreaNamesWithDots) {
    struct Case {
        const char* sample;  // the user's separators
        const char* area;
    } cases[] = {
        {"1,500.3", "Αγ.Νικόλαος-Νότ."}, {"1.500,3", "Αγ.Νικόλαος-Νότ."},
        {"1,500.3", "Ν.Αγ.Ευστράτιος"},  {"1.500,3", "Άκρ.Παξιμάδι"},
        {"1,500.3", "Άκρ.Παξιμάδι"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + " " + c.area);
        // The separators must be in force before the line is split, because splitting already
        // reads the fields with them.
        testing::RegionalSampleScope separators(c.sample);
        CoefTable table;
        // A neighbour that agrees with the first case's area up to the hyphen, so a match on the
        // beginning alone could give code 9.
        table.AddRow(Row(9, "35o 00", "+1o 00", "Αγ.Νικόλαος-Βόρ."));
        table.AddRow(Row(8, "35o 15", "+1o 15", c.area));
        LineFields fields;
        // The area is the third word and is taken from fields[3], so the words are numbered from
        // 1.
        SplitImportLine(std::string("ΣυστB ΕΓΣΑ ") + c.area, U' ', fields);
        SystType finalSet;
        testing::ScriptedPrompter prompter;
        // With "1.500,3" in force "Άκρ.Παξιμάδι" arrives as "Άκρ,Παξιμάδι", and the two dots of
        // "Αγ.Νικόλαος-Νότ." are gone under either setting; the search has to match them all the
        // same.
        ASSERT_TRUE(FindSheet(table, fields[3], finalSet, prompter)) << fields[3];
        EXPECT_EQ(finalSet.Kod, 8);
        // The result carries the name as the table spells it, dots included, not the altered text
        // that was searched for.
        EXPECT_EQ(finalSet.Periox, c.area);
        EXPECT_TRUE(prompter.shown.empty());
    }
}

TEST(DoubtfulSheets, NotesTheListedSheetsInBothLanguages) {
    const auto note = DoubtfulSheetNote("Γύθειον");
    ASSERT_TRUE(note);
    // The same figure stands in both notes, with a decimal comma in the Greek one and a decimal
    // point in the English one.
    EXPECT_NE(note->greek.find("0,0209876"), std::string::npos);
    EXPECT_NE(note->english.find("0.0209876"), std::string::npos);
    EXPECT_TRUE(DoubtfulSheetNote("Ν.Μεγίστη"));
    EXPECT_FALSE(DoubtfulSheetNote("Αθήναι-Πειραιεύς"));
    EXPECT_FALSE(DoubtfulSheetNote(""));
}

TEST(DoubtfulSheets, ParsesTheListSkippingCommentsAndBlankLines) {
    // Only the first two bars separate fields, so "Β|β|b|c" keeps "b|c" as its English text. A
    // line without bars is dropped without stopping the rest, and both kinds of line end are
    // taken.
    const auto list = ParseDoubtfulSheets("# heading\r\n\r\nΑ|α|a\r\nbroken line\nΒ|β|b|c\n");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].area, "Α");
    EXPECT_EQ(list[0].english, "a");
    EXPECT_EQ(list[1].english, "b|c");
}

}  // namespace
}  // namespace tessaro
