/*
 * Checks that reading a point file in blocks gives exactly what reading it line by line gives. A
 * FileCase is written to disk in Windows-1253 and read twice, by OneByOne as the reference and by
 * InParts, each with a prompter and a Sets of its own so that no answer or system carries over.
 * Both boil their result down to a Reading, and ExpectSame compares the two: outcome, messages in
 * order, texts of the points, heights, last line and the systems left set.
 */
#include "core/number_text.h"
#include "core/system_kind.h"
#include "core/testing/scripted_prompter.h"
#include "data/testing/regional_sample.h"
#include "data/testing/temp_folder.h"
#include "data/text/windows1253.h"
#include "workbench/model/cell_number.h"
#include "workbench/model/point_import_parts.h"
#include "workbench/model/workbench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace tessaro {
namespace {

using testing::RegionalSampleScope;
using testing::ScriptedPrompter;
using testing::TempFolder;

// The initial and final sets of a fresh job, and a table of one sheet, 123;
// a code that is not a whole number stops the reading as the real table's
// lookup does.
class Sets : public PointImportTarget {
public:
    explicit Sets(Prompter& prompter) : prompter_(prompter), wb_(prompter) {}
    Workbench& Bench() { return wb_; }
    SystType& InitialSet() override { return wb_.Sets().InitialSet; }
    SystType& FinalSet() override { return wb_.Sets().FinalSet; }
    // Sheet 123 is filled in without a message. A code such as 999 shows "no sheet 999" and leaves
    // the set as it was, so the reading can go on; 12a is meant to be stopped inside TextToNumber,
    // before the message is built.
    void FindSheet(const std::string& text, SystType& set) override {
        if (text == "123") {
            set.Kod = 123;
            set.Fo = 38.25L;
            return;
        }
        const real code = TextToNumber(text, prompter_);
        prompter_.ShowMessage("no sheet " + std::to_string(static_cast<long long>(code)), IconKind::Warning,
                              ButtonSet::Cancel);
    }
    // The one-by-one reading writes each point into the grid, as the
    // workbench did before it read on every core, and takes the heights back.
    void ShowPointInGrid(const std::string& name, int row, int group, real x, real y, real height,
                         int displayKind) override {
        PointGrid& hg = wb_.HG();
        // Doubling keeps the number of resizes small: at 5 rows, row 5 gives max(6, 10) = 10. The
        // grid may therefore end with more rows than there are points, so its row count must not
        // be taken for the number of points.
        if (row >= hg.RowCount()) hg.SetRowCount(std::max(row + 1, 2 * hg.RowCount()));
        // The height is read back from column 3, so at least four columns are needed.
        if (hg.ColCount() < 4) hg.SetColCount(4);
        wb_.ShowPointInGrid(name, row, group, x, y, height, displayKind);
    }
    // Heights are numbered like the rows, from 1, with element 0 as an unused zero. The vector has
    // n + 1 elements even for n = 0, which lets OneByOne start copying at element 1.
    void TakeHeightsFromGrid(int n) override {
        heights.assign(static_cast<std::size_t>(n) + 1, 0);
        for (int r = 1; r <= n; ++r) heights[static_cast<std::size_t>(r)] = CellNumberOrZero(wb_.HG().Cell(3, r));
    }
    std::vector<real> heights;

private:
    Prompter& prompter_;
    Workbench wb_;
};

// All that a reading leaves behind, in a form both ways can fill. The columns here start at index
// 0 with the first point, without the unused slot or title row of their sources. Names stay empty
// for files that carry none.
struct Reading {
    ImportOutcome outcome;
    std::vector<testing::ShownMessage> shown;
    std::vector<std::string> names, xs, ys;
    std::vector<real> heights;
    std::string lastLine;
    int initialKind = 0, finalKind = 0, finalSheet = 0;
};

struct FileCase {
    FileCase(const char* w, std::string t, bool l = false, bool n = false, char32_t s = U' ', std::deque<Answer> a = {})
        : what(w), text(std::move(t)), lidra(l), names(n), separator(s), answers(std::move(a)) {}
    // The pointer is kept, not the text, so it must outlive the case; the tests pass string
    // literals.
    const char* what;
    std::string text;  // UTF-8, written in Windows-1253
    bool lidra;
    bool names;
    char32_t separator;
    std::deque<Answer> answers;
};

class PointImportPartsTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the regional sample is already in force when
    // DefaultSettings is called.
    PointImportPartsTest() { settings_ = DefaultSettings(); }

    // Works on a copy, so settings_ stays the same for every case. A Lidra2 file has a fixed
    // separator, and the case's own separator is then ignored.
    SettingsType LineSettings(const FileCase& c) const {
        SettingsType s = settings_;
        s.ImpNames = c.names;
        s.ImpSep = c.lidra ? kLidraSeparator : c.separator;
        return s;
    }

    // The reference: the one-by-one reading of the same lines.
    Reading OneByOne(const FileCase& c) {
        ScriptedPrompter prompter;
        prompter.script = c.answers;
        Sets sets(prompter);
        std::vector<std::string> lines;
        EXPECT_EQ(LoadPointFileLines(Write(c), lines), PointFileProblem::None);
        const SettingsType lineSettings = LineSettings(c);
        LineFields fields;
        ImportLineReader reader(std::move(lines), lineSettings, fields, prompter);
        Reading r;
        r.outcome = c.lidra ? ImportLidraFile(reader, fields, sets, prompter)
                            : ImportPointFile(reader, lineSettings, c.names, fields, sets, prompter);
        r.shown = prompter.shown;
        const PointGrid& hg = sets.Bench().HG();
        // Stops at the number of points reported, since the grid may have spare rows below them.
        for (int row = 1; row <= r.outcome.points; ++row) {
            if (c.lidra || c.names) r.names.emplace_back(hg.Cell(0, row));
            r.xs.emplace_back(hg.Cell(1, row));
            r.ys.emplace_back(hg.Cell(2, row));
        }
        r.heights.assign(sets.heights.begin() + 1, sets.heights.end());
        r.lastLine = reader.LastImportLine();
        Note(sets, r);
        return r;
    }

    // Mirrors OneByOne through the block reader. A small blockLines forces borders between lines
    // that affect one another, without needing a large file.
    Reading InParts(const FileCase& c, std::size_t blockLines) {
        ScriptedPrompter prompter;
        prompter.script = c.answers;
        Sets sets(prompter);
        PointFileLines file;
        EXPECT_EQ(file.Load(Write(c)), PointFileProblem::None);
        const SettingsType lineSettings = LineSettings(c);
        // For a Lidra2 file the points are read with default settings while the lines use the
        // adjusted ones; for the program's own format the same settings serve both.
        const SettingsType lidraPoints;
        const PointFileRules rules{c.lidra ? PointFileFormat::Lidra : PointFileFormat::Own, lineSettings,
                                   c.lidra ? lidraPoints : lineSettings, c.names};
        LineFields fields;
        ImportedPoints points;
        Reading r;
        r.outcome = ImportPointsInParts(file, rules, fields, sets, prompter, nullptr, points, blockLines);
        r.shown = prompter.shown;
        // Slot 0 matches the title row and is skipped. An empty column, such as the names of a
        // file without names, gives an empty list and so equals what OneByOne leaves.
        const auto rows = [](const std::vector<CompactText>& column) {
            std::vector<std::string> texts;
            for (std::size_t r = 1; r < column.size(); ++r) texts.emplace_back(column[r].View());
            return texts;
        };
        r.names = rows(points.names);
        r.xs = rows(points.xs);
        r.ys = rows(points.ys);
        r.heights.assign(points.heights.begin() + 1, points.heights.end());
        r.lastLine = points.lastLine;
        Note(sets, r);
        return r;
    }

    // Taken after the reading has ended, so it shows the systems as the last system lines left
    // them. A final sheet line with code 123 shows up as finalSheet 123.
    static void Note(Sets& sets, Reading& r) {
        r.initialKind = sets.InitialSet().Kind;
        r.finalKind = sets.FinalSet().Kind;
        r.finalSheet = sets.FinalSet().Kod;
    }

    // Every case uses the same file name. This works because a reading loads and finishes within
    // its own call, before the next case is written.
    std::filesystem::path Write(const FileCase& c) { return dir_.Write("points.txt", EncodeWindows1253(c.text)); }

    static void ExpectSame(const Reading& expected, const Reading& got) {
        EXPECT_EQ(got.outcome.end, expected.outcome.end);
        EXPECT_EQ(got.outcome.points, expected.outcome.points);
        // The loop below indexes both lists, so unequal lengths must leave the function here. The
        // test itself goes on with the next block size.
        ASSERT_EQ(got.shown.size(), expected.shown.size());
        for (std::size_t i = 0; i < got.shown.size(); ++i) {
            EXPECT_EQ(got.shown[i].text, expected.shown[i].text) << "message " << i;
            EXPECT_EQ(got.shown[i].icon, expected.shown[i].icon) << "message " << i;
            EXPECT_EQ(got.shown[i].buttons, expected.shown[i].buttons) << "message " << i;
        }
        EXPECT_EQ(got.names, expected.names);
        EXPECT_EQ(got.xs, expected.xs);
        EXPECT_EQ(got.ys, expected.ys);
        EXPECT_EQ(got.heights, expected.heights);
        EXPECT_EQ(got.lastLine, expected.lastLine);
        EXPECT_EQ(got.initialKind, expected.initialKind);
        EXPECT_EQ(got.finalKind, expected.finalKind);
        EXPECT_EQ(got.finalSheet, expected.finalSheet);
    }

    RegionalSampleScope regional_{"1,500.3"};
    TempFolder dir_;
    SettingsType settings_;
};

// Small files read in blocks of every small size, so that each kind of line
// falls first, last and alone in a block: the messages, their order, where
// the reading stops and every point kept are those of the one-by-one reading.
TEST_F(PointImportPartsTest, SmallFilesReadInBlocksOfAnySizeAsOneByOne) {
    // A system line decides how later lines read, and with blocks of one line it never shares a
    // block with its points, so the system has to be carried from block to block. In the bad
    // number case "7 8x 9" must leave two points and "10 11 12" unread. The cases with a scripted
    // Yes stop at the line holding a control character.
    const FileCase cases[] = {
        {"systems, a comment, short lines and heights",
         "ΣυστA UTM 3\r\nΣυστB HATT 38 15 -0 30\r\n$ comment\r\n312456.78 4234567.89 120.5\r\nx\r\n\r\n"
         "312500,10 4234600,20\r\n"},
        {"a system line half-way changes how the lines after it read",
         "ΣυστA UTM 3\r\n312456.78 4234567.89 120.5\r\nΣυστA BESSEL\r\n38 15 23 30 100\r\n"
         "38 15 20.5 23 30 10.25\r\nΣυστA UTM 3\r\n312456.78 4234567.89 7\r\n38 15 23 30 100\r\n"
         "ΣυστA UTM 9\r\n312456.78 4234567.89 8\r\n"},
        {"faults told in line order, the reading going on",
         "ΣυστA BESSEL\r\n38 15 23 30\r\n312456.78 4234567.89 120.5\r\nABC 1 2\r\n1 2 3 4 5 6 7 8 9\r\n12\r\n"
         "ΣυστB XYZ\r\nbad\aline\r\nΣυστB EGSA 999\r\nΣυστB EGSA 123\r\n38 15 20.5 23 30 10.25\r\n"},
        {"a bad number ends the reading after the points before it",
         "1 2 3\r\n4 5 6\r\n7 8x 9\r\n10 11 12\r\n"},
        {"a sheet code that is no number ends it too", "ΣυστA UTM 0\r\n1 2\r\nΣυστB EGSA 12a\r\n3 4\r\n"},
        {"Yes to a line that is not text stops", "1 2 3\r\n4 5 6\r\nbad\x01line\r\n7 8 9\r\n", false, false, U' ',
         {Answer::Yes}},
        {"named points with a separator of their own", "ΣυστA UTM 3\r\nP1;312456.78;4234567.89;120.5\r\n"
                                                        "Σημείο 2;312500.1;4234600.2\r\nP3;1;2;3;4\r\n",
         false, true, U';'},
        {"a Lidra2 file", "P1~312456.78~4234567.89~120.5~x~y\r\n$ comment\r\nP2~1~2\r\nP3~5\r\nP4~1~2x~3\r\nP5~1~2~3\r\n",
         true},
        {"a Lidra2 file stopped at a line that is not text", "P1~1~2~3\r\nP2\x02~1~2~3\r\nP3~4~5~6\r\n", true, false,
         U' ', {Answer::Yes}},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Reading expected = OneByOne(c);
        // Size 1 puts each line in a block of its own, while 1000 is more than any of these files
        // has, so the whole file is one block.
        for (const std::size_t block : {1u, 2u, 3u, 5u, 1000u}) {
            SCOPED_TRACE("block of " + std::to_string(block) + " lines");
            ExpectSame(expected, InParts(c, block));
        }
    }
}

// A file long enough for two blocks of two parts each, with its special
// lines where the parts and the blocks meet.
TEST_F(PointImportPartsTest, ALongFileReadOnEveryCoreAsOneByOne) {
    // Two full blocks and 500 lines more. Line numbers count from 1, and the two system lines
    // already in the text are why the loop starts at 3.
    constexpr int kLines = 2 * static_cast<int>(kImportBlockLines) + 500;
    const int half = static_cast<int>(kImportBlockLines) / 2;
    const int block = static_cast<int>(kImportBlockLines);
    std::string text = "ΣυστA UTM 3\r\nΣυστB HATT 38 15 -0 30\r\n";
    for (int line = 3; line <= kLines; ++line) {
        // The first test puts a faulty line last in the first half-block and first in the second
        // block. It must stay ahead of the range test below, which would otherwise claim line
        // block + 1.
        if (line == half || line == block + 1) {
            text += "1 2 3 4 5 6 7 8 9\r\n";
        } else if (line == half + 1) {
            text += "$ comment\r\n";
        } else if (line == block) {
            // The system changes on the very last line of the first block, so the degree lines
            // block + 2 to block + 39 read correctly only if the next block starts from that
            // change.
            text += "ΣυστA BESSEL\r\n";
        } else if (line > block && line < block + 40) {
            text += "38 " + std::to_string(line % 60) + " 23 30 " + std::to_string(line % 9) + "\r\n";
        } else if (line == block + 40) {
            text += "ΣυστA UTM 3\r\n";
        } else {
            text += std::to_string(300000 + line % 977) + "." + std::to_string(line % 1000) + " " +
                    std::to_string(4200000 + line / 7) + ".25 " + std::to_string(line % 1300) + ".5\r\n";
        }
    }
    const FileCase whole{"whole", text};
    ExpectSame(OneByOne(whole), InParts(whole, kImportBlockLines));

    // A bad number in the second block: the points of the first stay.
    const FileCase stopped{"stopped", text + "1 2x 3\r\n5 6 7\r\n"};
    const Reading expected = OneByOne(stopped);
    // These two checks keep the comparison meaningful: the reading really failed, and it held more
    // points than one block has lines, so it had got past the first block.
    ASSERT_EQ(expected.outcome.end, ImportEnd::Failed);
    ASSERT_GT(expected.outcome.points, block);
    ExpectSame(expected, InParts(stopped, kImportBlockLines));
}

}  // namespace
}  // namespace tessaro
