/*
 * Checks LoadEgsaTable on a folder that holds a key file and an enciphered table file. Plain lines
 * are converted to Windows-1253, enciphered with the key and written out; loading then fills a
 * CoefTable and reports through a ScriptedPrompter. The tests compare the returned status, the
 * rows, the area list and the messages shown. Rows are sorted while the area list keeps file
 * order, and a bad line ends the loading without discarding what came before it.
 */
#include "data/table/egsa_table_loader.h"

#include "core/testing/scripted_prompter.h"
#include "data/table/table_line_codec.h"
#include "data/testing/printers.h"
#include "data/testing/temp_folder.h"
#include "data/text/windows1253.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

// Has 14 characters, the length of the table key. Line() dereferences the result of
// TableKey::FromText without asking, so a replacement must be a usable key too.
constexpr const char* kKey = "TessaroKeyTest";

// A program folder with a key file and a table file made of plain lines
// (UTF-8 here, Windows-1253 in the file) or of raw file lines.
class LoadEgsaTableTest : public ::testing::Test {
protected:
    // The line end is not part of the key: Line() enciphers with the bare text, and the loader
    // still has to read the result.
    void SetUp() override { folder.Write("Egsa_Enc.Key", std::string(kKey) + "\r\n"); }

    static std::string Line(const std::string& plain) {
        return EncodeTableLine(EncodeWindows1253(plain), *TableKey::FromText(kKey));
    }
    void WriteTable(const std::string& fileText) { folder.Write("Egsa_Enc.Dat", fileText); }
    void WritePlain(const std::vector<std::string>& plain) {
        std::string text;
        for (const auto& p : plain) text += Line(p) + "\r\n";
        WriteTable(text);
    }
    TableLoadResult Load() { return LoadEgsaTable(table, folder.Path(), prompter); }
    std::string TablePath() const { return (folder / "Egsa_Enc.Dat").string(); }
    std::string ReadProblem() const { return "Προβλημα στην αναγνωση του αρχείου " + TablePath(); }

    testing::TempFolder folder;
    CoefTable table;
    testing::ScriptedPrompter prompter;
};

// Twenty fields: intkod comes first, kod seventh, the area name eighth, and twelve coefficients
// follow, beginning with a[0] and b[0]. Decimals have a comma, and coefficients may be empty, as
// in all twelve of kAgia.
const std::string kZakynthos = "3|37|45|-|2|15|30|Ζάκυνθος|1|2|1|0|0|1||||||";
const std::string kAbdera = "1|40|45|+|1|15|10|Άβδηρα|581578,39|4511242,6|0,999646|0,0110169||||||||";
const std::string kAgia = "4|39|45|-|0|45|20|Αγιά||||||||||||";

TEST_F(LoadEgsaTableTest, LoadsRowsInAreaOrderAndTheAreaListInFileOrder) {
    // Άβδηρα is there twice on purpose. Repeated lines are not merged, so the five lines less the
    // comment give four rows, and the name is listed twice.
    WritePlain({"* comment: no row, no area", kZakynthos, kAbdera, kAgia, kAbdera});
    const TableLoadResult r = Load();
    EXPECT_EQ(r.status, TableLoadStatus::Loaded);
    EXPECT_EQ(r.rowsAdded, 4u);
    // The table has no record beside it: said once, and nothing else.
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_NE(prompter.shown[0].text.find("there is no record"), std::string::npos) << prompter.shown[0].text;
    EXPECT_EQ(table.ComboPeriox(), (std::vector<std::string>{"", "Ζάκυνθος", "Άβδηρα", "Αγιά", "Άβδηρα"}));
    ASSERT_EQ(table.RowCount(), 4u);
    EXPECT_EQ(table.ActiveOrder(), CoefOrder::Periox);
    EXPECT_EQ(table.RowAt(0).periox, "Άβδηρα");
    // Index 2, because both rows of Άβδηρα come before Αγιά.
    EXPECT_EQ(table.RowAt(2).periox, "Αγιά");
    EXPECT_EQ(table.CurrentPosition(), 0u);
    EXPECT_EQ(table.RowAt(0).a[0], 581578.39);
    EXPECT_EQ(table.RowAt(0).b[0], 4511242.6);
}

TEST_F(LoadEgsaTableTest, AcceptsLfLineEndsAndALastLineWithoutEnd) {
    WriteTable(Line(kZakynthos) + "\n" + Line(kAbdera));
    EXPECT_EQ(Load().status, TableLoadStatus::Loaded);
    EXPECT_EQ(table.RowCount(), 2u);
}

TEST_F(LoadEgsaTableTest, AMissingTableFileIsReportedAndLeavesTheTableAsItWas) {
    // A row put in beforehand shows that the missing file is noticed before the table is emptied.
    table.AddRow(CoefRow{});
    EXPECT_EQ(Load().status, TableLoadStatus::FileMissing);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, "Δεν βρέθηκε το αρχείο:\r" + TablePath() + "!");
    EXPECT_EQ(prompter.shown[0].icon, IconKind::Warning);
    EXPECT_EQ(prompter.shown[0].buttons, ButtonSet::Cancel);
    EXPECT_EQ(table.RowCount(), 1u);
    // Just the empty entry: AddRow gives the area list no name, and the failed loading adds none.
    EXPECT_EQ(table.ComboPeriox().size(), 1u);
}

TEST_F(LoadEgsaTableTest, AMissingOrUnusableKeyIsOneMessageAndAnEmptyTable) {
    // The table file is in place, so the key is the only thing that can go wrong.
    WritePlain({kZakynthos});
    std::filesystem::remove(folder / "Egsa_Enc.Key");
    EXPECT_EQ(Load().status, TableLoadStatus::KeyMissing);
    folder.Write("Egsa_Enc.Key", "not a key\r\n");
    EXPECT_EQ(Load().status, TableLoadStatus::KeyUnusable);
    ASSERT_EQ(prompter.shown.size(), 2u);
    EXPECT_EQ(prompter.shown[0].text, "Δεν βρέθηκε το αρχείο:\r" + (folder / "Egsa_Enc.Key").string() + "!");
    EXPECT_EQ(prompter.shown[1].text, "Το αρχείο κλειδιού του πίνακα συντελεστών δεν είναι έγκυρο:\r" +
                                          (folder / "Egsa_Enc.Key").string() + "!");
    EXPECT_EQ(table.RowCount(), 0u);
}

// Each damaged line stops the loading with one warning (a coefficient that
// is no number has its own message first); the rows before it stay, the
// line itself adds neither a row nor an area name, the lines after are not
// read.
TEST_F(LoadEgsaTableTest, ADamagedLineStopsLoadingAndKeepsTheRowsBefore) {
    // messages is the number of prompts expected; the last of them must be the reading warning.
    // The five characters of the second case and the six of the third are no multiple of four, a
    // length Base64Decode refuses.
    const struct {
        const char* what;
        std::string line;
        std::size_t messages;
    } cases[] = {
        {"a blank line", "", 1},
        {"five Base64 characters", "MT5jh", 1},
        {"a line of other bytes", "!!!!\x01\x02", 1},
        {"intkod not an integer", Line("x|37|45|-|2|15|31|Βόλος||||||||||||"), 1},
        {"kod not an integer", Line("5|37|45|-|2|15|3 1|Βόλος||||||||||||"), 1},
        {"a coefficient not a number", Line("5|37|45|-|2|15|31|Βόλος|||||||1;5|||||"), 2},
        {"too few fields", Line("5|37|45|-|2|15|31|Βόλος"), 1},
        {"an enciphered empty text", Line(""), 1},
    };
    for (const auto& c : cases) {
        // Table and prompter are new for each case, so that rows and messages of one do not count
        // in the next.
        CoefTable fresh;
        testing::ScriptedPrompter p;
        // The damaged line is the third, counted from 1, and a good line follows it. Two rows
        // instead of three prove that the loader stopped rather than skipped.
        WriteTable(Line(kZakynthos) + "\r\n" + Line(kAbdera) + "\r\n" + c.line + "\r\n" + Line(kAgia) + "\r\n");
        const TableLoadResult r = LoadEgsaTable(fresh, folder.Path(), p);
        EXPECT_EQ(r.status, TableLoadStatus::ReadProblem) << c.what;
        EXPECT_EQ(r.failedLine, 3u) << c.what;
        EXPECT_EQ(fresh.RowCount(), 2u) << c.what;
        // The empty entry and the two areas read before the damage.
        EXPECT_EQ(fresh.ComboPeriox().size(), 3u) << c.what;
        ASSERT_EQ(p.shown.size(), c.messages) << c.what;
        EXPECT_EQ(p.shown.back().text, ReadProblem()) << c.what;
        EXPECT_EQ(p.shown.back().buttons, ButtonSet::Cancel);
        EXPECT_TRUE(fresh.LocateByCode(10)) << c.what;  // the rows before are usable
    }
}

TEST_F(LoadEgsaTableTest, ABlankLastLineEndsWithTheWarningAfterAllRows) {
    // The second \r\n makes an empty third line. A single one after the last row, as WritePlain
    // leaves it, gives no warning.
    WriteTable(Line(kZakynthos) + "\r\n" + Line(kAbdera) + "\r\n\r\n");
    const TableLoadResult r = Load();
    EXPECT_EQ(r.status, TableLoadStatus::ReadProblem);
    EXPECT_EQ(table.RowCount(), 2u);
    // The notice about the absent record does not appear here, although there is none: the reading
    // warning stands alone.
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{ReadProblem()});
}

TEST_F(LoadEgsaTableTest, AnotherKeyFailsOnTheFirstLine) {
    WritePlain({kZakynthos, kAbdera});
    // Differs from kKey in its last letter only and has the same length, so it passes as a key.
    // The mistake shows only when the first line is deciphered, hence ReadProblem and not
    // KeyUnusable.
    folder.Write("Egsa_Enc.Key", "TessaroKeyTesu");
    EXPECT_EQ(Load().status, TableLoadStatus::ReadProblem);
    EXPECT_EQ(table.RowCount(), 0u);
    EXPECT_EQ(prompter.Texts().back(), ReadProblem());
}

}  // namespace
}  // namespace tessaro
