#include "core/system_kind.h"
#include "core/testing/scripted_prompter.h"
#include "data/testing/regional_sample.h"
#include "data/testing/temp_folder.h"
#include "data/text/windows1253.h"
#include "workbench/model/point_files.h"
#include "workbench/model/progress.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tessaro {
namespace {

using testing::RegionalSampleScope;
using testing::ScriptedPrompter;
using testing::TempFolder;

struct RecordingSink : ProgressSink {
    std::vector<std::pair<std::int64_t, std::int64_t>> steps;
    void Step(std::int64_t done, std::int64_t total) override { steps.emplace_back(done, total); }
};

// What every command owes its sink: done never falls and never passes the
// total, the total is never corrected below what is done, the last call
// says done == total (== `total` when given), and a long command calls
// now and then on the way, not only at its ends.
void ExpectWellFormed(const RecordingSink& sink, std::int64_t total, std::size_t atLeast) {
    ASSERT_FALSE(sink.steps.empty());
    for (std::size_t i = 0; i < sink.steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        const auto [done, tot] = sink.steps[i];
        EXPECT_LE(done, tot);
        EXPECT_GE(done, 0);
        if (i > 0) {
            EXPECT_GE(done, sink.steps[i - 1].first);
        }
    }
    EXPECT_EQ(sink.steps.back().first, sink.steps.back().second);
    if (total >= 0) {
        EXPECT_EQ(sink.steps.back().second, total);
    }
    EXPECT_GE(sink.steps.size(), atLeast);
    // Only the last call says the work is done.
    for (std::size_t i = 0; i + 1 < sink.steps.size(); ++i) EXPECT_LT(sink.steps[i].first, sink.steps[i].second);
}

TEST(ProgressMeterTest, ReportsEveryStrideAndTheEndOnce) {
    RecordingSink sink;
    {
        ProgressMeter meter(&sink, 1000);
        for (int i = 0; i < 600; ++i) meter.Advance();
        meter.SetTotal(800);  // the command found it has less to do
        meter.AdvanceTo(790);
        meter.AdvanceTo(700);  // never backwards
        EXPECT_EQ(meter.Done(), 790);
        meter.AdvanceTo(5000);  // nor past the end before the command ends
        meter.Finish();
        meter.Finish();
    }
    using P = std::pair<std::int64_t, std::int64_t>;
    EXPECT_EQ(sink.steps, (std::vector<P>{{0, 1000}, {256, 1000}, {512, 1000}, {790, 800}, {800, 800}}));

    RecordingSink early;
    { ProgressMeter meter(&early, 50); }  // a command that returns early still ends
    EXPECT_EQ(early.steps.back(), (P{50, 50}));

    ProgressMeter silent(nullptr, 10);  // no sink: nothing to tell, nothing breaks
    silent.Advance(20);
    silent.Finish();
}

// A job of many points: a UTM file with a Hatt target, written in the
// program's file format, and the same points as a Lidra2 file.
constexpr int kPoints = 3000;

std::string OwnFile() {
    std::string text = "ΣυστA UTM 3\r\nΣυστB HATT 38 15 -0 30\r\n$ comment\r\n";
    for (int i = 0; i < kPoints; ++i)
        text += std::to_string(310000 + (i % 60) * 25) + "." + std::to_string(i % 1000) + " " +
                std::to_string(4230000 + (i / 60) * 25) + ".5 " + std::to_string(100 + i % 9) + "\r\n";
    return EncodeWindows1253(text);
}

std::string LidraFile() {
    std::string text;
    for (int i = 0; i < kPoints; ++i)
        text += "P" + std::to_string(i) + "~" + std::to_string(310000 + (i % 60) * 25) + ".25~" +
                std::to_string(4230000 + (i / 60) * 25) + ".75~" + std::to_string(i % 50) + "\r\n";
    return text;
}

class NoSheets : public SheetLookup {
public:
    bool OriginByArea(const std::string&, std::string&, std::string&) override { return false; }
    void FindSheet(const std::string&, SystType&) override {}
};

// One program state; `sink` (when given) watches every command.
struct Bench {
    explicit Bench(ProgressSink* sink) {
        files.Settings = DefaultSettings();
        files.Settings.OutZ = true;
        wb.SetProgress(sink);
    }
    ScriptedPrompter prompter;
    NoSheets sheets;
    Workbench wb{prompter};
    WorkbenchFiles files{wb, sheets};

    std::vector<std::string> Cells() const {
        std::vector<std::string> out;
        const PointGrid& hg = wb.HG();
        for (int r = 0; r < hg.RowCount(); ++r)
            for (int c = 0; c < hg.ColCount(); ++c) out.emplace_back(hg.Cell(c, r));
        for (int g = 1; g <= hg.GroupCount(); ++g) out.push_back(hg.BandText(g));
        return out;
    }
};

class ProgressTest : public ::testing::Test {
protected:
    RegionalSampleScope regional_{"1,500.3"};
    TempFolder dir_;
};

TEST_F(ProgressTest, OpenConvertAndExportReportTheirWayAndGiveTheSameResultsAsWithoutAWatcher) {
    const auto in = dir_.Write("job.txt", OwnFile());
    RecordingSink sink;
    Bench watched(&sink), plain(nullptr);
    const std::int64_t lines = kPoints + 3;

    ASSERT_TRUE(watched.files.OpenActExecute(in));
    ASSERT_TRUE(plain.files.OpenActExecute(in));
    ASSERT_EQ(watched.wb.Sets().InitialSet.Count, kPoints);
    {
        SCOPED_TRACE("open");
        ExpectWellFormed(sink, lines, 5);
    }
    EXPECT_EQ(watched.Cells(), plain.Cells());

    sink.steps.clear();
    watched.wb.Convert();
    plain.wb.Convert();
    ASSERT_EQ(watched.wb.HG().GroupCount(), 3);  // UTM, Bessel, Hatt
    {
        SCOPED_TRACE("convert");
        ExpectWellFormed(sink, 5 * kPoints, 10);  // read, two steps, two groups written
    }
    EXPECT_EQ(watched.Cells(), plain.Cells());
    EXPECT_FALSE(watched.wb.HG().Cell(5, kPoints).empty());
    for (int i = 1; i <= kPoints; ++i) {
        ASSERT_EQ(watched.wb.Sets().FinalSet.X[static_cast<std::size_t>(i)], plain.wb.Sets().FinalSet.X[static_cast<std::size_t>(i)]);
        ASSERT_EQ(watched.wb.Sets().FinalSet.Y[static_cast<std::size_t>(i)], plain.wb.Sets().FinalSet.Y[static_cast<std::size_t>(i)]);
    }

    sink.steps.clear();
    ASSERT_TRUE(watched.files.ToAsciiActExecute(dir_ / "watched.out"));
    ASSERT_TRUE(plain.files.ToAsciiActExecute(dir_ / "plain.out"));
    {
        SCOPED_TRACE("export");
        ExpectWellFormed(sink, kPoints, 5);
    }
    EXPECT_EQ(dir_.Read("watched.out"), dir_.Read("plain.out"));
    EXPECT_GT(dir_.Read("watched.out").size(), static_cast<std::size_t>(kPoints) * 20);
}

TEST_F(ProgressTest, LidraOpenReportsItsLinesAndReadsTheSame) {
    const auto in = dir_.Write("lidra.txt", LidraFile());
    RecordingSink sink;
    Bench watched(&sink), plain(nullptr);
    ASSERT_TRUE(watched.files.OpenLidraActExecute(in));
    ASSERT_TRUE(plain.files.OpenLidraActExecute(in));
    ASSERT_EQ(watched.wb.Sets().InitialSet.Count, kPoints);
    ExpectWellFormed(sink, kPoints, 5);
    EXPECT_EQ(watched.Cells(), plain.Cells());
    EXPECT_EQ(watched.files.Heights, plain.files.Heights);
}

TEST_F(ProgressTest, ACommandEndedByABadNumberStillEndsItsProgress) {
    // Convert stops at a text that is not a number; the window showing the
    // progress must still hear that the command is over.
    RecordingSink sink;
    Bench watched(&sink);
    watched.wb.SetSp1(600);
    watched.wb.Sets().InitialSet.Kind = skUTM;
    watched.wb.Sets().FinalSet.Kind = skHatt;
    for (int r = 1; r <= 600; ++r) {
        watched.wb.EditCell(1, r, r == 400 ? "12a" : "310000");
        watched.wb.EditCell(2, r, "4230000");
    }
    watched.wb.Convert();
    ASSERT_FALSE(watched.prompter.shown.empty());
    ExpectWellFormed(sink, -1, 2);
}

// A job larger than the blocks the grid and the export work in (heights
// with decimals and past a thousand), towards metres and towards
// degrees-minutes-seconds: the result file is the lines ResultLines gives,
// each as the file holds it.
TEST_F(ProgressTest, AJobOfManyBlocksExportsTheLinesOfResultLines) {
    constexpr int kMany = 70'000;
    for (const char* finalSystem : {"HATT 38 15 -0 30", "BESSEL"}) {
        SCOPED_TRACE(finalSystem);
        std::string text = std::string("ΣυστA UTM 3\r\nΣυστB ") + finalSystem + "\r\n";
        for (int i = 0; i < kMany; ++i)
            text += std::to_string(309000 + (i % 300) * 7) + "." + std::to_string(i % 997) + " " +
                    std::to_string(4230000 + (i / 300) * 9) + ".25 " + std::to_string(i % 1300) + ".5\r\n";
        const auto in = dir_.Write("many.txt", EncodeWindows1253(text));
        Bench bench(nullptr);
        ASSERT_TRUE(bench.files.OpenActExecute(in));
        bench.wb.Convert();
        ASSERT_EQ(bench.wb.Sets().FinalSet.Count, kMany);
        ASSERT_TRUE(bench.files.ToAsciiActExecute(dir_ / "many.out"));

        std::string expected;
        for (const std::string& line : bench.files.ResultLines()) expected += EncodeWindows1253(line) + "\r\n";
        EXPECT_EQ(dir_.Read("many.out"), expected);
    }
}

}  // namespace
}  // namespace tessaro
