/*
 * Feeds whole files as bytes to PointFileLines::Take and compares both the problem it returns and
 * the lines it then holds. A table covers the line ends, encodings and refusals, each with a fresh
 * object; a separate test reuses one object to show that a refusal clears what an earlier file
 * left.
 */
#include "data/points/point_file_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaro {
namespace {

// Reads through Count and Line, so a refused file compares equal to an empty list.
std::vector<std::string> LinesOf(const PointFileLines& file) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < file.Count(); ++i) lines.push_back(file.Line(i));
    return lines;
}

// The lines are cut in the bytes before they are decoded: each encoding,
// each line end, and the bytes that are no point file.
TEST(PointFileLines, CutsAndDecodesTheLinesOfEveryEncoding) {
    using V = std::vector<std::string>;
    struct Case {
        const char* what;
        std::string bytes;
        PointFileProblem problem;
        V lines;
    };
    // A final line end opens no further line: the second case has four ends and gives four empty
    // lines, not five. Texts holding zero bytes are built with an explicit length (10 and 9),
    // because a plain literal would be cut at the first zero.
    const Case cases[] = {
        {"CR LF, LF and a lone CR", "a\r\nb\nc\rd", PointFileProblem::None, {"a", "b", "c", "d"}},
        {"empty lines", "\r\n\n\r\r\n", PointFileProblem::None, {"", "", "", ""}},
        {"LF then CR is two ends", "a\n\rb", PointFileProblem::None, {"a", "", "b"}},
        {"end-of-file marks at the end", "a\r\n\x1A\x1A", PointFileProblem::None, {"a"}},
        {"an end-of-file mark inside a line stays", "a\x1A" "b", PointFileProblem::None, {"a\x1A" "b"}},
        {"Windows-1253", "\xD3\xF5\xF3\xF4" "A 1\r\n\xB4", PointFileProblem::None, {"ΣυστA 1", "΄"}},
        {"UTF-8 with Greek letters", "ΣυστA 1\r\nΣημείο 2", PointFileProblem::None, {"ΣυστA 1", "Σημείο 2"}},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" "a\r\nb", PointFileProblem::None, {"a", "b"}},
        {"UTF-16 has zero bytes and is still text", std::string("\xFF\xFE" "a\0\r\0\n\0\xA3\x03", 10),
         PointFileProblem::None, {"a", "Σ"}},
        {"a NUL character", std::string("1 2\r\n3\0 4", 9), PointFileProblem::NotText, {}},
        {"no bytes", "", PointFileProblem::Empty, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PointFileLines file;
        EXPECT_EQ(file.Take(c.bytes), c.problem);
        EXPECT_EQ(LinesOf(file), c.lines);
    }
}

// The first Take must succeed and leave two lines, or the zero count afterwards would prove
// nothing.
TEST(PointFileLines, ARefusedFileLeavesNoLinesOfTheOneBefore) {
    PointFileLines file;
    ASSERT_EQ(file.Take("1 2\r\n3 4"), PointFileProblem::None);
    EXPECT_EQ(file.Take(std::string("\0", 1)), PointFileProblem::NotText);
    EXPECT_EQ(file.Count(), 0u);
}

}  // namespace
}  // namespace tessaro
