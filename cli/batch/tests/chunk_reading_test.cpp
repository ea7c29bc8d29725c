// The file read in raw chunks of whole lines, cut and decoded by the
// workers, against the whole-file reader; and the ordered pipeline that
// hands the chunks to the workers and takes their results back in order.
#include "cli/batch/chunk_numbering.h"
#include "cli/batch/ordered_pipeline.h"
#include "cli/batch/point_file_stream.h"
#include "data/testing/temp_folder.h"
#include "data/text/text_file.h"
#include "data/text/windows1253.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tessaro::cli {
namespace {

// Every line of the file with its number, through chunks of about `target`
// bytes; checks that each chunk's count and first number fit the others.
std::vector<std::pair<std::uint64_t, std::string>> ChunkedLines(const std::filesystem::path& path,
                                                                std::size_t target) {
    PointFileStream stream(path);
    std::vector<std::pair<std::uint64_t, std::string>> lines;
    FileChunk chunk;
    std::string scratch;
    std::uint64_t expectedFirst = 1, done = 0;
    const bool bom = stream.Encoding() == TextEncoding::Utf8WithBom;
    while (stream.NextChunk(chunk, target)) {
        EXPECT_EQ(chunk.firstLine, expectedFirst);
        EXPECT_GE(chunk.done, done);
        done = chunk.done;
        const bool ascii = chunk.decoded || IsAscii(chunk.bytes);
        std::uint64_t line = chunk.firstLine;
        ForEachChunkLine(chunk, bom && !chunk.decoded, [&](std::string_view raw) {
            lines.emplace_back(line++, std::string(stream.DecodeLine(raw, ascii, scratch)));
        });
        EXPECT_EQ(line - chunk.firstLine, chunk.lines) << "chunk from line " << chunk.firstLine;
        expectedFirst += chunk.lines;
    }
    EXPECT_EQ(done, stream.Size());
    return lines;
}

TEST(BatchFileChunks, GiveTheLinesAndNumbersOfTheWholeFileReaderWhereverTheyAreCut) {
    const std::string longLine(70000, 'x');  // beyond one piece of a small target
    const std::vector<std::string> files = {
        "1 2\r\n3 4\r\n",
        "1 2\n3 4",
        "1 2\r3 4\r\r\n\n5 6",
        "1 2\r\n\x1a",
        "1 2\x1a\r\n3\x1a\x1a",
        "\x1a\x1a",
        "\r\n\r\n",
        "\r",
        "\xEF\xBB\xBF" "\xCE\xA3\xCF\x85\xCF\x83\xCF\x84" "A UTM 3\r\n1 2\r\n",  // UTF-8 with BOM
        "\xEF\xBB\xBF",                                                      // the mark alone: one empty line
        "\xEF\xBB\xBF" "1 2\xFF\r\n3 4\r\n",                                 // the mark, then a stray byte
        "\xCE\xA3\xCF\x85\xCF\x83\xCF\x84\x41 UTM 3\r\n\xCE\xB1 1 2\r\n",    // UTF-8, no BOM
        "\xD3\xF5\xF3\xF4\x41 UTM 3\r\n\xE1\xE2 1 2\r\n3 4\r\n",             // Windows-1253
        std::string("\xFF\xFE" "1\0 \0" "2\0\r\0\n\0" "\xA3\x03\r\0", 14),   // UTF-16 LE, read whole
        "a\r\n" + longLine + "\r\nb\r\n",
        // Long runs of line ends of each kind: counts held byte by byte
        // must not overflow.
        std::string(5000, '\n') + std::string(5000, '\r') + "1 2" + std::string(2000, '\r') + "\n\r\n\r\n" +
            std::string(1000, '\n') + "3",
    };
    testing::TempFolder folder;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto path = folder.Write("f" + std::to_string(i), files[i]);
        // The lines one at a time (the whole-file reader's for UTF-16), the
        // way the batch read them before it read chunks: a file of the
        // byte-order mark alone is one empty line there.
        std::vector<std::pair<std::uint64_t, std::string>> expected;
        PointFileStream stream(path);
        if (stream.NeedsWholeFile()) {
            for (const std::string& line : SplitLines(DecodeText(files[i]).text))
                expected.emplace_back(expected.size() + 1, line);
        } else {
            std::string line;
            while (stream.NextLine(line)) expected.emplace_back(expected.size() + 1, line);
        }
        // Targets that cut between CR and LF, inside a multi-byte letter,
        // inside the byte-order mark, and not at all.
        for (const std::size_t target : {1u, 2u, 3u, 5u, 64u, 1u << 20}) {
            EXPECT_EQ(ChunkedLines(path, target), expected) << "file " << i << ", chunks of " << target;
        }
    }
}

// The lines picked out while the file is examined are the lines, with their
// numbers, that reading the file line by line gives; a file read whole, or
// one with too many such lines, has none and must be read again.
TEST(BatchFileChunks, WatchedLinesAreTheFileLinesTheWatchKeeps) {
    const std::vector<std::string> files = {
        "\xD3 1\r\n2 3\r\n\xD3 4\r\n",
        "a\rb\r\r\n\xD3\n\xD3 last",
        "\xEF\xBB\xBF" "\xCE\xA3 1\r\n1 2\r\n\xCE\xA3 3",  // the mark is not part of the first line
        "1 2\r\n" + std::string(3 << 20, 'x') + "\r\n\xD3 end\r\n",  // across pieces of the first pass
    };
    LineWatch watch;
    watch.keep = [](std::string_view raw) { return !raw.empty() && static_cast<unsigned char>(raw[0]) >= 0x80; };
    testing::TempFolder folder;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto path = folder.Write("w" + std::to_string(i), files[i]);
        std::vector<std::pair<std::uint64_t, std::string>> expected;
        {
            PointFileStream stream(path);
            std::string line;
            for (std::uint64_t n = 1; stream.NextLine(line); ++n) {
                // NextLine decodes; the watch sees raw bytes, the same here
                // but for Windows-1253 letters.
                if (!line.empty() && static_cast<unsigned char>(line[0]) >= 0x80) expected.emplace_back(n, line);
            }
        }
        PointFileStream watched(path, &watch);
        ASSERT_NE(watched.WatchedLines(), nullptr) << "file " << i;
        std::vector<std::pair<std::uint64_t, std::string>> got;
        for (const WatchedLine& l : *watched.WatchedLines()) {
            std::string scratch;
            got.emplace_back(l.number, std::string(watched.DecodeLine(l.raw, false, scratch)));
        }
        EXPECT_EQ(got, expected) << "file " << i;
    }
    const auto utf16 = folder.Write("u16", std::string("\xFF\xFE" "\xA3\x03 \0" "1\0", 8));
    EXPECT_EQ(PointFileStream(utf16, &watch).WatchedLines(), nullptr);
    std::string many;
    while (many.size() <= 2 * PointFileStream::kMostWatchedBytes) many += "\xD3 1 2\r\n";
    EXPECT_EQ(PointFileStream(folder.Write("many", many), &watch).WatchedLines(), nullptr);
    EXPECT_EQ(PointFileStream(folder.Write("none", "1 2\r\n")).WatchedLines(), nullptr);  // no watch
}

// Items 0..n-1; each result is the item's square, worked on after a pause
// that differs from item to item so that the workers finish out of order.
struct Square {
    std::uint64_t item = 0;
    std::uint64_t value = 0;
};

void Pause(std::uint64_t item) { std::this_thread::sleep_for(std::chrono::microseconds((item * 7919) % 300)); }

TEST(BatchOrderedPipeline, TakesEveryResultInReadingOrderWhateverTheWorkers) {
    for (const unsigned workers : {1u, 2u, 3u, 8u}) {
        for (const std::size_t slots : {1u, 4u, 32u}) {
            OrderedPipeline<std::uint64_t, Square> pipeline(workers, slots);
            std::uint64_t next = 0, taken = 0;
            std::vector<bool> workerSeen(workers, false);
            const bool complete = pipeline.Run(
                [&](std::uint64_t& item) {
                    if (next == 200) return false;
                    item = next++;
                    return true;
                },
                [&](unsigned w, const std::uint64_t& item, Square& r) {
                    ASSERT_LT(w, workers);
                    Pause(item);
                    r = {item, item * item};
                },
                [&](std::uint64_t& item, Square& r) {
                    EXPECT_EQ(item, taken);
                    EXPECT_EQ(r.item, item);
                    EXPECT_EQ(r.value, item * item);
                    ++taken;
                    return true;
                });
            EXPECT_TRUE(complete);
            EXPECT_EQ(taken, 200u) << workers << " workers, " << slots << " slots";
        }
    }
}

TEST(BatchOrderedPipeline, AStopOrAFailureEndsTheRunAfterTheItemsBeforeIt) {
    enum class Where { Take, Read, Work };
    for (const Where where : {Where::Take, Where::Read, Where::Work}) {
        for (const unsigned workers : {1u, 3u}) {
            OrderedPipeline<std::uint64_t, Square> pipeline(workers, 2 * workers + 2);
            std::uint64_t next = 0;
            std::vector<std::uint64_t> taken;
            bool complete = true;
            auto run = [&] {
                complete = pipeline.Run(
                    [&](std::uint64_t& item) {
                        if (where == Where::Read && next == 57) throw std::runtime_error("read");
                        item = next++;
                        return next <= 1000;
                    },
                    [&](unsigned, const std::uint64_t& item, Square& r) {
                        if (where == Where::Work && item == 57) throw std::runtime_error("work");
                        Pause(item);
                        r = {item, item * item};
                    },
                    [&](std::uint64_t& item, Square&) {
                        taken.push_back(item);
                        return !(where == Where::Take && item == 57);
                    });
            };
            if (where == Where::Take) {
                run();
                EXPECT_FALSE(complete);
            } else {
                EXPECT_THROW(run(), std::runtime_error);
            }
            // Items 0..56 (and the stopping one) taken in order, none after.
            const std::size_t expected = where == Where::Take ? 58 : 57;
            ASSERT_EQ(taken.size(), expected) << static_cast<int>(where) << ", " << workers << " workers";
            for (std::size_t k = 0; k < taken.size(); ++k) EXPECT_EQ(taken[k], k);
        }
    }
}

// Chunks told on threads that reach them in any order: each learns the
// points of all the chunks before it, never one of its own or of a later one.
TEST(BatchChunkNumbering, EachChunkLearnsThePointsBeforeItWhateverTheOrderOfTheThreads) {
    constexpr std::uint64_t kChunks = 64;
    auto pointsOf = [](std::uint64_t index) { return (index * 37) % 11; };
    ChunkNumbering numbering;
    std::vector<std::uint64_t> before(kChunks, ~0ULL);
    std::vector<std::thread> threads;
    // Four threads, each with every fourth chunk taken from the end first
    // within its share, so that most must wait for others.
    for (std::uint64_t t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (std::uint64_t index = t; index < kChunks; index += 4) {
                Pause(kChunks - index);
                before[index] = numbering.Count(index, pointsOf(index));
            }
        });
    }
    for (std::thread& t : threads) t.join();
    std::uint64_t expected = 0;
    for (std::uint64_t index = 0; index < kChunks; ++index) {
        EXPECT_EQ(before[index], expected) << "chunk " << index;
        expected += pointsOf(index);
    }
}

}  // namespace
}  // namespace tessaro::cli
