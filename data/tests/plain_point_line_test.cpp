// The shortcut for lines of bare coordinates against the one point-line
// reader: whenever the shortcut reads a line, the reader reads the same
// point from it, bit for bit and without a word; the lines it leaves alone
// include every one the reader would speak about or read otherwise.
#include "core/system_kind.h"
#include "core/testing/scripted_prompter.h"
#include "data/points/plain_point_line.h"
#include "data/points/point_line_reader.h"
#include "data/testing/regional_sample.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace tessaro {
namespace {

using testing::RegionalSampleScope;
using testing::ScriptedPrompter;

bool SameBits(real a, real b) { return std::memcmp(&a, &b, 10) == 0; }

// Reads `line` both ways; fails the test when the shortcut's point differs
// from the reader's. Returns whether the shortcut read it.
bool CheckAgainstReader(const std::string& line, const SettingsType& settings, int kind) {
    const PlainPointLines plain(settings, PointFileFormat::Own);
    real x = 0, y = 0, h = 0;
    if (!plain.Read(line, kind, x, y, h)) return false;
    ScriptedPrompter prompter;
    LineFields fields;
    ImportLineReader lines({}, settings, fields, prompter);
    PointLineReader reader(lines, fields, settings, PointFileFormat::Own, settings.ImpNames,
                           LineFailurePolicy::SkipAndCount, prompter);
    const PointLine point = reader.Next(line, 7, kind);
    EXPECT_EQ(point.kind, PointLine::Point) << "[" << line << "]";
    EXPECT_TRUE(prompter.shown.empty()) << "[" << line << "]";
    EXPECT_TRUE(point.name.empty()) << "[" << line << "]";
    EXPECT_TRUE(SameBits(point.x, x) && SameBits(point.y, y) && SameBits(point.h, h))
        << "[" << line << "] reader " << static_cast<double>(point.x) << " " << static_cast<double>(point.y) << " "
        << static_cast<double>(point.h) << ", shortcut " << static_cast<double>(x) << " " << static_cast<double>(y)
        << " " << static_cast<double>(h);
    return true;
}

TEST(PlainPointLines, ReadsWhatTheReaderReadsAndLeavesTheRestToIt) {
    RegionalSampleScope point("1,500.3");
    const SettingsType settings = DefaultSettings();
    struct Case {
        const char* line;
        int kind;
        bool shortcut;
    };
    const Case cases[] = {
        {"431245.120 4206310.455", skUTM, true},
        {"431245.120 4206310.455 12.5", skUTM, true},
        {"   -0.5    7.   ", skEgsa, true},
        {"1 2", skHatt, true},
        {"38.1530 23.4512", skBessel, true},
        {"0.123456789012345678 1", skUTM, true},           // 19 figures: still exact
        {"12345678901234.567890123 1", skUTM, false},      // beyond: the reader's long way
        {"38.1530 23.4512 100", skBessel, false},          // the reader refuses the layout, with a message
        {"1 2 3 4", skUTM, false},                         // degrees and minutes
        {"1,5 2", skUTM, false},                           // a grouping or decimal comma to weigh
        {"1.234.567 2", skUTM, false},
        {"1e3 2", skUTM, false},
        {"+1 2", skUTM, false},                            // not a point's start: "not recognised"
        {".5 2", skUTM, false},
        {"1 .5", skUTM, true},
        {"1 2-3", skUTM, false},                           // not a number: "Error In Line"
        {"1 -", skUTM, false},
        {"1\t2", skUTM, false},
        {"\t1 2", skUTM, false},
        {"1 2\r", skUTM, false},
        {"12", skUTM, false},
        {"", skUTM, false},
        {"1e999999 2", skUTM, false},
        {"1000000000000001 1", skUTM, false},              // too large for a coordinate: the reader's message
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckAgainstReader(c.line, settings, c.kind), c.shortcut) << "[" << c.line << "]";
    }
    // A line longer than the reader takes is its to refuse.
    EXPECT_FALSE(CheckAgainstReader("1 " + std::string(kMaxImportLineLength, '2'), settings, skUTM));
}

TEST(PlainPointLines, StandsAsideWhereTheSettingsMakeSuchLinesReadOtherwise) {
    struct Case {
        const char* what;
        const char* sample;
        void (*change)(SettingsType&);
        PointFileFormat format;
    };
    const Case cases[] = {
        {"names in the first column", "1,500.3", [](SettingsType& s) { s.ImpNames = true; }, PointFileFormat::Own},
        {"Lidra2", "1,500.3", [](SettingsType& s) { s.ImpSep = U'~'; }, PointFileFormat::Lidra},
        {"a tab between fields", "1,500.3", [](SettingsType& s) { s.ImpSep = U'\t'; }, PointFileFormat::Own},
        {"a decimal comma", "1.500,3", [](SettingsType&) {}, PointFileFormat::Own},
        {"a keyword of digits", "1,500.3", [](SettingsType& s) { s.SystA = "1"; }, PointFileFormat::Own},
        {"a comment mark a line may start with", "1,500.3", [](SettingsType& s) { s.Rem = "-"; },
         PointFileFormat::Own},
    };
    for (const Case& c : cases) {
        RegionalSampleScope sample(c.sample);
        SettingsType settings = DefaultSettings();
        c.change(settings);
        const PlainPointLines plain(settings, c.format);
        real x = 0, y = 0, h = 0;
        EXPECT_FALSE(plain.Usable()) << c.what;
        EXPECT_FALSE(plain.Read("1 2", skUTM, x, y, h)) << c.what;
    }
    RegionalSampleScope sample("1,500.3");
    EXPECT_TRUE(PlainPointLines(DefaultSettings(), PointFileFormat::Own).Usable());
}

// Lines of the bytes such lines are made of and their near misses, drawn at
// random: every line the shortcut takes must read the same through the
// reader.
TEST(PlainPointLines, AgreesWithTheReaderOnRandomLines) {
    RegionalSampleScope point("1,500.3");
    const SettingsType settings = DefaultSettings();
    std::mt19937 random(20261218);
    const std::string alphabet = "0123456789012345678901234567890123456789..  -\t,e+x";
    const int kinds[] = {skUTM, skBessel, skHatt, skEgsa};
    int taken = 0;
    for (int n = 0; n < 60000; ++n) {
        std::string line;
        const std::size_t length = random() % 40;
        for (std::size_t k = 0; k < length; ++k) line += alphabet[random() % alphabet.size()];
        taken += CheckAgainstReader(line, settings, kinds[random() % 4]);
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_GT(taken, 1000);  // the draw reaches the shortcut often enough to mean something
}

}  // namespace
}  // namespace tessaro
