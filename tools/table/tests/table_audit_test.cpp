// tessaro-table audit: the shipped table audited as the issue of doubtful
// sheets was found, the built-in list against it, and the command on a small
// table with one row spoiled.
#include "data/table/doubtful_sheets.h"
#include "data/table/egsa_table_loader.h"
#include "data/testing/temp_folder.h"
#include "data/text/text_file.h"
#include "core/testing/scripted_prompter.h"
#include "tools/table/table_audit.h"

#include "tools/table/tests/table_tool_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

namespace tessaro {
namespace {

// Reduces a list to its area names, so comparisons ignore order and the wording of the notes.
std::set<std::string> Areas(const std::vector<DoubtfulSheet>& list) {
    std::set<std::string> areas;
    for (const auto& s : list) areas.insert(s.area);
    return areas;
}

// The test is written as not within the bound, so a spread that is not a number counts as beyond
// it; a plain a.spread > bound would let such a row through as sound.
std::set<std::string> AreasBeyond(const std::vector<audit::SheetAudit>& audits, double bound) {
    std::set<std::string> areas;
    for (const auto& a : audits)
        if (!(a.spread <= bound)) areas.insert(a.sheet.area);
    return areas;
}

class ShippedTableAudit : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        CoefTable table;
        testing::ScriptedPrompter prompter;
        ASSERT_EQ(LoadEgsaTable(table, TESSARO_BIN_DIR, prompter).status, TableLoadStatus::Loaded);
        // The audit runs once and its results are kept on the heap until TearDownTestSuite; the
        // table and prompter are needed only during this set-up.
        audits_ = new std::vector<audit::SheetAudit>(audit::AuditTable(SheetsForAudit(table)));
    }
    static void TearDownTestSuite() { delete audits_; }
    static std::vector<audit::SheetAudit>* audits_;
};

std::vector<audit::SheetAudit>* ShippedTableAudit::audits_ = nullptr;

TEST_F(ShippedTableAudit, FindsTheHandKeptListAndNoOtherRow) {
    ASSERT_EQ(audits_->size(), 390u);
    const auto hand = Areas(ParseDoubtfulSheets(ReadFileBytes(TESSARO_DOUBTFUL_NOTES)));
    // Checked before the comparison, so a notes file that parsed to nothing cannot agree with an
    // audit that found nothing.
    ASSERT_EQ(hand.size(), 6u);
    // Set equality works both ways: a listed sheet the audit does not find fails, and so does a
    // found sheet the list lacks.
    EXPECT_EQ(AreasBeyond(*audits_, audit::kDoubtfulSpread), hand);
}

TEST_F(ShippedTableAudit, SoundRowsAgreeToAFewMetres) {
    // The median is hardly moved by the few doubtful rows, so this bound speaks for the ordinary
    // ones.
    EXPECT_LT(audit::MedianSpread(*audits_), 5.0);
    const auto within10 = std::count_if(audits_->begin(), audits_->end(),
                                        [](const audit::SheetAudit& a) { return a.spread <= 10.05; });
    // 390 - 380 leaves ten rows above 10.05 m. Six of them are beyond kDoubtfulSpread, so four lie
    // between the two limits.
    EXPECT_EQ(within10, 380);
    // The doubtful ones stand clear of the bound on both sides.
    for (const auto& a : *audits_)
        EXPECT_TRUE(a.spread < audit::kDoubtfulSpread - 4 || a.spread > audit::kDoubtfulSpread + 4) << a.sheet.area;
}

TEST_F(ShippedTableAudit, TheBuiltInListIsTheAuditsWithTheHandNotes) {
    // Ties the compiled-in list to the audit; the loop below then ties its texts to the hand
    // notes. A change to the table or the notes therefore needs the built-in list brought up to
    // date too.
    EXPECT_EQ(Areas(DoubtfulSheets()), AreasBeyond(*audits_, audit::kDoubtfulSpread));
    const auto hand = ParseDoubtfulSheets(ReadFileBytes(TESSARO_DOUBTFUL_NOTES));
    for (const auto& s : DoubtfulSheets()) {
        const auto note = std::find_if(hand.begin(), hand.end(), [&](const DoubtfulSheet& h) { return h.area == s.area; });
        // Has to stop the test here, because note is dereferenced next.
        ASSERT_NE(note, hand.end());
        EXPECT_EQ(s.greek, note->greek);
        EXPECT_EQ(s.english, note->english);
    }
}

using table_tool_test::Quoted;
using table_tool_test::RunTableTool;
using table_tool_test::ToolRun;

// The published Athens-Piraeus row, and the same origin with a2 off by 0.01
// (250 m at the sheet's top and bottom edges).
class AuditCommand : public ::testing::Test {
protected:
    // Builds the encoded table with the tool itself. The key file lies in the same folder and no
    // --key is given, so the tool has to find it there, as it does in the audits below.
    void SetUp() override {
        folder_.Write("Egsa_Enc.Key", "QuietKeyLetter\n");
        // The rows differ in code, area and one coefficient: 0,0157472 against 0,0057472. That is
        // 0.01 per metre, or 250 m at 25 km from the origin. Numbers are written with decimal
        // commas.
        folder_.Write("plain.txt",
                      "19|37|45|-|0|15|20|Αθήναι-Πειραιεύς|452996,01|4178032,26|0,9996362|-0,0057297|0,0057472|"
                      "0,9996069|-7,00E-011|-5,00E-011|-1,10E-010|8,00E-010|-2,80E-010|-8,70E-010\n"
                      "1|37|45|-|0|15|2|Κακό|452996,01|4178032,26|0,9996362|-0,0057297|0,0157472|"
                      "0,9996069|-7,00E-011|-5,00E-011|-1,10E-010|8,00E-010|-2,80E-010|-8,70E-010\n");
        const ToolRun encode = RunTableTool("encode " + Quoted(folder_ / "plain.txt") + " " + Quoted(folder_ / "Egsa_Enc.Dat"));
        ASSERT_EQ(encode.status, 0) << encode.output;
    }
    testing::TempFolder folder_;
};

TEST_F(AuditCommand, ListsTheSpoiledRowFirstAndMarksOnlyIt) {
    const ToolRun run = RunTableTool("audit " + Quoted(folder_ / "Egsa_Enc.Dat"));
    ASSERT_EQ(run.status, 0) << run.output;
    // The spoiled row is second in the plain file and also second by area name, so neither order
    // would put it first in the output.
    const auto bad = run.output.find("Κακό  DOUBTFUL");
    // The line end directly after the name shows that the sound row carries no mark.
    const auto sound = run.output.find("Αθήναι-Πειραιεύς\n");
    EXPECT_NE(bad, std::string::npos) << run.output;
    EXPECT_NE(sound, std::string::npos) << run.output;
    EXPECT_LT(bad, sound);
    EXPECT_NE(run.output.find("1 beyond the bound of 25 m"), std::string::npos) << run.output;

    // The sound row's own spread is above 0.5 m, so the count rises from one to two and shows that
    // --bound replaces the default.
    const ToolRun tight = RunTableTool("audit " + Quoted(folder_ / "Egsa_Enc.Dat") + " --bound 0.5");
    EXPECT_NE(tight.output.find("2 beyond the bound of 0.5 m"), std::string::npos) << tight.output;
}

TEST_F(AuditCommand, WritesTheListWithHandNotesWhereThereAreAny) {
    const auto list = folder_ / "list.txt";
    ASSERT_EQ(RunTableTool("audit " + Quoted(folder_ / "Egsa_Enc.Dat") + " --write-doubtful " + Quoted(list)).status, 0);
    auto sheets = ParseDoubtfulSheets(folder_.Read("list.txt"));
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].area, "Κακό");
    // With no notes given the tool words the entry itself. Only the leading digits are matched, so
    // a figure slightly above 250 passes as well.
    EXPECT_NE(sheets[0].english.find("Up to 25"), std::string::npos) << sheets[0].english;  // 250 m

    // Άλλο has a note but is not in the table. The list must still hold one sheet, since notes
    // supply the wording and do not add entries.
    folder_.Write("notes.txt", "# notes\nΚακό|σημείωση|a note\nΆλλο|x|y\n");
    ASSERT_EQ(RunTableTool("audit " + Quoted(folder_ / "Egsa_Enc.Dat") + " --write-doubtful " + Quoted(list) + " --notes " +
                  Quoted(folder_ / "notes.txt")).status, 0);
    sheets = ParseDoubtfulSheets(folder_.Read("list.txt"));
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].greek, "σημείωση");
    EXPECT_EQ(sheets[0].english, "a note");
}

TEST_F(AuditCommand, RefusesWordsItDoesNotTakeAndTablesItCannotRead) {
    const std::string table = Quoted(folder_ / "Egsa_Enc.Dat");
    // Exit status 2 stands for a command line the tool does not accept, and 1 for a table it
    // cannot read.
    struct Case {
        std::string arguments;
        int exitStatus;
        const char* says;
    } cases[] = {
        {"audit " + table + " --bound x", 2, "--bound takes a positive number"},
        {"audit " + table + " --bound -3", 2, "--bound takes a positive number"},
        {"audit " + table + " " + table, 2, "one table file"},
        {"audit " + table + " --notes n.txt", 2, "--notes goes with --write-doubtful"},
        {"audit " + table + " --frobnicate", 2, "unknown option"},
        {"audit " + Quoted(folder_ / "none.Dat") + " --key " + Quoted(folder_ / "Egsa_Enc.Key"), 1, "no table file"},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunTableTool(c.arguments);
        // run.status is the wait status from pclose, so the exit code has to be extracted before
        // it is compared with 1 or 2.
        EXPECT_EQ(WEXITSTATUS(run.status), c.exitStatus) << c.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.arguments << "\n" << run.output;
    }
    EXPECT_FALSE(std::filesystem::exists(folder_ / "n.txt"));
}

}  // namespace
}  // namespace tessaro
