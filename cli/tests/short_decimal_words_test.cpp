// The one-pass reading of the usual line of standard input against the
// general one (words between blanks, each normalised and read as a number):
// the same values for every line it takes.
#include "cli/blank_words.h"
#include "cli/short_decimal_words.h"
#include "core/number_text.h"
#include "core/testing/scoped_separators.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace tessaro::cli {
namespace {

// The general reading: the values of every word, or false when one does not
// read.
bool GeneralWords(std::string_view line, std::vector<real>& values) {
    values.clear();
    std::vector<std::string_view> words;
    SplitBlanks(line, words);
    for (const std::string_view word : words) {
        std::string text(word);
        NormalizeNumberText(text);
        real v = 0;
        if (!TryTextToNumber(text, v)) return false;
        values.push_back(v);
    }
    return true;
}

// Reads `line` both ways; fails the test when they differ. Returns whether
// the one-pass reading took it.
bool CheckAgainstGeneral(const std::string& line) {
    real v[3] = {0, 0, 0};
    const int count = ReadShortDecimalWords(line, v);
    if (count < 0) return false;
    std::vector<real> values;
    EXPECT_TRUE(GeneralWords(line, values)) << "[" << line << "]";
    EXPECT_EQ(values.size(), static_cast<std::size_t>(count)) << "[" << line << "]";
    for (std::size_t k = 0; k < values.size() && k < 3; ++k) {
        EXPECT_EQ(std::memcmp(&values[k], &v[k], 10), 0) << "[" << line << "] word " << k;
    }
    return true;
}

TEST(ShortDecimalWords, ReadWhatTheGeneralReadingReadsAndLeaveTheRest) {
    testing::ScopedSeparators point("1,500.3");
    struct Case {
        const char* line;
        int count;  // -1: left to the general reading
    };
    const Case cases[] = {
        {"431245.120 4206310.455", 2},
        {"\t 431245.120\t4206310.455 12.5\r", 3},
        {"-0.5 +7. .25", 3},
        {"1", 1},
        {"1 2 3 4", -1},
        {"", -1},
        {"   ", -1},
        {"$ 1 2", -1},
        {"# comment", -1},
        {"1,5 2", -1},                      // a comma to weigh
        {"1.234.567 2", -1},                // grouping points
        {"1e3 2", -1},
        {"1 2-3", -1},
        {"- 2", -1},
        {"12345678901234567890 1", -1},     // beyond 19 figures: the general way
        {"1000000000000001 1", -1},         // too large: the general message
        {"0.123456789012345678 1", 2},
    };
    for (const Case& c : cases) {
        real v[3] = {0, 0, 0};
        EXPECT_EQ(ReadShortDecimalWords(c.line, v), c.count) << "[" << c.line << "]";
        CheckAgainstGeneral(c.line);
    }
}

TEST(ShortDecimalWords, AgreeWithTheGeneralReadingOnRandomLines) {
    testing::ScopedSeparators point("1,500.3");
    std::mt19937 random(20261218);
    const std::string alphabet = "01234567890123456789012345678901234567890..  -+\t,e$\r";
    int taken = 0;
    for (int n = 0; n < 60000; ++n) {
        std::string line;
        const std::size_t length = random() % 36;
        for (std::size_t k = 0; k < length; ++k) line += alphabet[random() % alphabet.size()];
        taken += CheckAgainstGeneral(line);
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_GT(taken, 1000);
}

}  // namespace
}  // namespace tessaro::cli
