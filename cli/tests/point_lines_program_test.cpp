// tessaro-cli convert INPUT run as a program on point files with lines that
// are not text: each such line is named once by its number, answered as the
// workbench's box is when closed (the line is skipped), counted in the
// summary, and shown without its control characters.
#include "program_run.h"
#include "data/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tessaro::cli::testing::Contains;
using tessaro::cli::testing::ProgramRun;
using tessaro::cli::testing::Shell;

// "ΣυστA UTM 3", "ΣυστB UTM 0" in Windows-1253; line 4 starts with a Greek
// letter (so the search for system lines reads it too), line 5 with a digit.
const std::string kFile = "\xD3\xF5\xF3\xF4\x41 UTM 3\r\n\xD3\xF5\xF3\xF4\x42 UTM 0\r\n312456.78 4234567.89\r\n"
                          "\xD3\x01x\x1b[2J\r\n1\x07 2\r\n312500.10 4234600.20\r\n";

const std::string kAnswer = " Να σταματήσει η εισαγωγή των δεδομένων; Όχι: η σειρά αγνοείται\n";

std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class PointLinesProgram : public ::testing::Test {
protected:
    tessaro::testing::TempFolder folder;
    void SetUp() override {
        folder.Write("points.txt", kFile);
        folder.Write("Settings.ini", "");
    }
    ProgramRun Convert(const std::string& rest) {
        return Shell(folder.Path(), "$CLI convert points.txt --settings Settings.ini " + rest);
    }
};

TEST_F(PointLinesProgram, NamesEachLineThatIsNotTextAnswersAndCountsIt) {
    const ProgramRun r = Convert("-o result.out");
    EXPECT_EQ(r.status, 4) << r.out;
    EXPECT_TRUE(Contains(r.out, "Λάθος στην σειρά 4:\nΣ^Ax^[[2J\n" + kAnswer)) << r.out;
    EXPECT_TRUE(Contains(r.out, "Λάθος στην σειρά 5:\n1^G 2\n" + kAnswer)) << r.out;
    // Once per line, nothing unnumbered, no control character let through.
    EXPECT_EQ(Occurrences(r.out, "Να σταματήσει"), 2u) << r.out;
    EXPECT_FALSE(Contains(r.out, "Λάθος στην σειρά:")) << r.out;
    EXPECT_EQ(r.out.find_first_of(std::string("\x01\x07\x1b")), std::string::npos);
    EXPECT_TRUE(Contains(r.out, "6 lines read: 2 points, 2 converted; 2 lines skipped (2 not text)")) << r.out;
    const std::string result = folder.Read("result.out");
    EXPECT_TRUE(Contains(result, "\r\n1 415449.870 4242739.399\r\n2 ")) << result;
}

TEST_F(PointLinesProgram, StrictStopsAtTheFirstSuchLine) {
    const ProgramRun r = Convert("-o result.out --strict");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_EQ(Occurrences(r.out, "Να σταματήσει"), 1u) << r.out;
    EXPECT_TRUE(Contains(r.out, "stopped at line 4 (--strict)")) << r.out;
    EXPECT_FALSE(std::filesystem::exists(folder / "result.out"));
}

}  // namespace
