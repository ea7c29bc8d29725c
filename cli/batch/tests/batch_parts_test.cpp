// The pieces of the batch converter: the streamed point file against the
// whole-file reader, the result file put in place only when complete, work
// split in ordered parts, the progress line and the summary.
#include "cli/batch/batch_summary.h"
#include "cli/batch/point_file_stream.h"
#include "cli/batch/progress_line.h"
#include "cli/batch/result_file_stream.h"
#include "cli/batch/split_work.h"
#include "data/testing/temp_folder.h"
#include "data/text/text_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <unistd.h>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tessaro::cli {
namespace {

// Exercises the parts the batch converter is built from, each on its own and without running a
// conversion. File contents are held in memory and also written to a temporary folder, so what
// PointFileStream reads back can be compared with DecodeText and SplitLines on the same bytes; the
// helper here drains a stream through NextLine until it returns false. The result file is judged
// by what the folder holds once the stream is gone, the work split by which part touched each
// index, and the progress line against a clock set by hand.
std::vector<std::string> StreamedLines(const std::filesystem::path& path) {
    PointFileStream stream(path);
    std::vector<std::string> lines;
    std::string line;
    while (stream.NextLine(line)) lines.push_back(line);
    return lines;
}

TEST(BatchPointFileStream, GivesTheLinesOfTheWholeFileReader) {
    // 1 << 20 is 1048576 bytes. Cut one byte shorter below, it puts the CR on the last byte of the
    // first MiB and the LF on the first byte of the next.
    const std::string oneMiB(1 << 20, 'x');
    const std::vector<std::string> files = {
        "1 2\r\n3 4\r\n",
        "1 2\n3 4",
        "1 2\r3 4\r\r\n\n5 6",
        "1 2\r\n\x1a",
        "1 2\x1a\r\n3\x1a\x1a",
        "\xEF\xBB\xBF\xCE\xA3\xCF\x85\xCF\x83\xCF\x84" "A UTM 3\r\n1 2\r\n",  // UTF-8 with BOM
        "\xCE\xA3\xCF\x85\xCF\x83\xCF\x84\x41 UTM 3\r\n",                  // UTF-8, no BOM
        "\xD3\xF5\xF3\xF4\x41 UTM 3\r\n1 2\r\n",                           // Windows-1253
        "\xD3\xF5\xF3\xF4\x41 UTM 3\r\n\xCE\xA3\r\n",                      // mixed: Windows-1253
        oneMiB.substr(0, (1 << 20) - 1) + "\r\n" + "after the piece\r\n",  // CR LF across pieces
        oneMiB.substr(0, (1 << 20) - 1) + "\r" + "lone CR at the edge",
        "\r\n\r\n",
        "\xEF\xBB\xBF" "1 2\xFF\r\n3 4\r\n",  // byte-order mark, then a byte UTF-8 never has
    };
    testing::TempFolder folder;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto path = folder.Write("f" + std::to_string(i), files[i]);
        EXPECT_EQ(StreamedLines(path), SplitLines(DecodeText(files[i]).text)) << "file " << i;
        // A second stream, since the helper read its own to the end. Encoding and Size are asked
        // before any NextLine, so they must be known from construction; Size counts raw bytes,
        // marks and line ends included.
        PointFileStream stream(path);
        EXPECT_EQ(stream.Encoding(), DetectEncoding(files[i])) << "file " << i;
        EXPECT_EQ(stream.Size(), files[i].size());
    }
}

TEST(BatchPointFileStream, TellsEmptyAndBinaryFilesAndMissingOnes) {
    testing::TempFolder folder;
    EXPECT_TRUE(PointFileStream(folder.Write("empty", "")).Empty());
    // The length 8 is needed: five bytes of text, two zeros and \x01. Without it the string would
    // end at the first zero and the file would hold no NUL.
    EXPECT_TRUE(PointFileStream(folder.Write("binary", std::string("1 2\r\n\0\0\x01", 8))).HasNul());
    EXPECT_FALSE(PointFileStream(folder.Write("text", "1 2\r\n")).HasNul());
    EXPECT_THROW(PointFileStream(folder / "missing"), FileError);
    EXPECT_THROW(PointFileStream(folder.Path()), FileError);
}

TEST(BatchResultFileStream, ReplacesTheFileOnlyWhenComplete) {
    testing::TempFolder folder;
    const auto path = folder.Write("result.out", "old");
    {
        ResultFileStream out(path);
        out.Write("new ");
        out.Write("lines");
    }  // dropped without Commit: the old file stays, no temporary is left
    EXPECT_EQ(folder.Read("result.out"), "old");
    // One entry means that result.out is alone in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    {
        ResultFileStream out(path);
        out.Write("new ");
        out.Write("lines");
        out.Commit();
    }
    EXPECT_EQ(folder.Read("result.out"), "new lines");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(BatchResultFileStream, RefusesAReadOnlyFileAndAFolder) {
    testing::TempFolder folder;
    const auto path = folder.Write("locked.out", "keep");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    if (::geteuid() != 0) {  // root may write anything
        // Braces, because ResultFileStream(path); as a statement would declare a new variable
        // called path instead of opening the file.
        EXPECT_THROW(ResultFileStream{path}, FileError);
    }
    EXPECT_THROW(ResultFileStream{folder.Path()}, FileError);
}

TEST(BatchSplitWork, PartsCoverTheRangeInOrderAndPassFailuresOn) {
    for (const std::size_t n : {0u, 1u, 7u, 1000u}) {
        for (unsigned parts = 1; parts <= 4; ++parts) {
            // -1 marks an index no part has visited; the parts write to separate ints, so they
            // need no lock.
            std::vector<int> owner(n, -1);
            RunInParts(n, parts, [&](unsigned p, std::size_t first, std::size_t last) {
                for (std::size_t i = first; i < last; ++i) owner[i] = static_cast<int>(p);
            });
            for (std::size_t i = 0; i < n; ++i) {
                ASSERT_GE(owner[i], 0);
                if (i > 0) {
                    // Owners that never fall from one index to the next mean that part 0 has the
                    // front of the range, part 1 what follows, and so on.
                    ASSERT_LE(owner[i - 1], owner[i]);
                }
            }
        }
    }
    std::atomic<int> ran{0};
    EXPECT_THROW(RunInParts(100, 3,
                            [&](unsigned p, std::size_t, std::size_t) {
                                // Counted before the throw, so the failing part is included and 3
                                // shows that its failure kept no other part from running.
                                ++ran;
                                if (p == 2) throw std::runtime_error("part 2");
                            }),
                 std::runtime_error);
    EXPECT_EQ(ran, 3);
    EXPECT_EQ(PartCount(100, 2, 1024), 1u);
    EXPECT_EQ(PartCount(5000, 2, 1024), 2u);
    // 5000 items hold four full shares of 1024 (4096), so eight parts asked become four; 100 items
    // hold none and still get one part.
    EXPECT_EQ(PartCount(5000, 8, 1024), 4u);
    // Never more threads than the machine has, whatever is asked.
    EXPECT_EQ(WorkerThreads(0), HardwareThreads());
    EXPECT_EQ(WorkerThreads(1), 1u);
    EXPECT_EQ(WorkerThreads(256), std::min(256u, HardwareThreads()));
}

TEST(BatchProgressLine, AppearsAfterASecondAndIsWipedAtTheEnd) {
    double now = 0;
    std::ostringstream err;
    ProgressLine progress(err, true, [&] { return now; });
    progress.Update(10, 100, 5);
    now = 0.9;
    progress.Update(20, 100, 10);
    EXPECT_EQ(err.str(), "");  // short runs show nothing
    now = 1.2;
    progress.Update(50, 100, 500);
    EXPECT_NE(err.str().find("50%"), std::string::npos);
    EXPECT_NE(err.str().find("500 points"), std::string::npos);
    const std::string shown = err.str();
    // Only 0.1 s after the drawing at 1.2.
    now = 1.3;
    progress.Update(60, 100, 600);
    EXPECT_EQ(err.str(), shown);  // not redrawn more than a few times a second
    progress.Finish();
    const std::string all = err.str();
    EXPECT_EQ(all.back(), '\r');
    EXPECT_FALSE(progress.Shown());

    std::ostringstream quiet;
    // Switched off by the flag: the clock then jumps from 1.3 to 10, so the delay cannot be what
    // keeps it silent.
    ProgressLine off(quiet, false, [&] { return now; });
    now = 10;
    off.Update(1, 2, 3);
    off.Finish();
    EXPECT_EQ(quiet.str(), "");
}

TEST(BatchSummaryText, CountsAndReasons) {
    BatchSummary s;
    s.lines = 12;
    s.pointsRead = 9;
    s.converted = 8;
    EXPECT_EQ(s.Text(), "12 lines read: 9 points, 8 converted");
    s.Skip(SkipReason::MissingColumns);
    s.Skip(SkipReason::MissingColumns);
    s.Skip(SkipReason::NoResult);
    // Equal reasons are added up in one entry, 2 + 1 = 3.
    EXPECT_EQ(s.Text(), "12 lines read: 9 points, 8 converted; 3 lines skipped (2 missing columns, 1 without a result)");
}

}  // namespace
}  // namespace tessaro::cli
