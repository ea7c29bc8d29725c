/*
 * Tests the sheet lookup over a table of two rows, with a scripted prompter that records the
 * messages. One sheet draws a warning about its published figures and the other doesn't, so the
 * cases can tell a plain hit, a hit with a warning and a miss apart by what was recorded.
 */
#include "workbench/model/coef_table_sheets.h"

#include "core/testing/scripted_prompter.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

CoefRow Row(std::int32_t kod, std::string f, std::string l, std::string periox) {
    CoefRow r;
    r.kod = kod;
    r.f = std::move(f);
    r.l = std::move(l);
    r.periox = std::move(periox);
    return r;
}

class CoefTableSheetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        table.AddRow(Row(86, "36o 45", "-1o 15", "Γύθειον"));
        table.AddRow(Row(20, "37o 45", "-0o 15", "Αθήναι-Πειραιεύς"));
    }
    CoefTable table;
    testing::ScriptedPrompter prompter;
    // Declared after table and prompter, which it is built from. SetUp adds the rows later, so it
    // has to look into this same table and not into an earlier copy.
    CoefTableSheets sheets{table, prompter};
    SystType finalSet;
};

TEST_F(CoefTableSheetsTest, GivesTheOriginTextsOfAnArea) {
    std::string f = "keep", l = "keep";
    EXPECT_FALSE(sheets.OriginByArea("Σπάρτη", f, l));
    EXPECT_EQ(f, "keep");
    ASSERT_TRUE(sheets.OriginByArea("Γύθειον", f, l));
    EXPECT_EQ(f, "36o 45");
    EXPECT_EQ(l, "-1o 15");
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(CoefTableSheetsTest, WarnsAfterTakingASheetWithDoubtfulFigures) {
    sheets.FindSheet("Αθήναι-Πειραιεύς", finalSet);
    EXPECT_TRUE(prompter.shown.empty());
    // This time the text is a sheet code, where the call above gave an area name.
    sheets.FindSheet("86", finalSet);
    EXPECT_EQ(finalSet.Periox, "Γύθειον");
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].icon, IconKind::Warning);
    EXPECT_EQ(prompter.shown[0].text.rfind("Οι δημοσιευμένοι συντελεστές του φύλλου χάρτου \"Γύθειον\"", 0), 0u)
        << prompter.shown[0].text;
    EXPECT_NE(prompter.shown[0].text.find("0,0209876"), std::string::npos);
}

TEST_F(CoefTableSheetsTest, AMissingSheetOnlyReportsThatItIsMissing) {
    sheets.FindSheet("Σπάρτη", finalSet);
    // Comparing the whole list also proves that no second message follows.
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{
                                    "Δεν υπάρχει φύλο χάρτου που να αντιστοιχεί στο+\rόνομα περιοχής \"Σπάρτη\" που δόθηκε"});
}

}  // namespace
}  // namespace tessaro
