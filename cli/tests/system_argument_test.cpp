/*
 * Feeds ParseSystemArgument lists of command-line words and checks the coordinate system it
 * builds, or its refusal. Accepted words must yield the kind, the origin in decimal degrees and
 * the sheet text, with nothing shown through the prompter. Refused words must yield no system and
 * a non-empty error text.
 */
#include "cli/system_argument.h"
#include "core/system_kind.h"
#include "core/testing/scoped_separators.h"
#include "core/testing/scripted_prompter.h"

#include <gtest/gtest.h>

namespace tessaro::cli {
namespace {

using tessaro::testing::ScopedSeparators;
using tessaro::testing::ScriptedPrompter;

TEST(SystemArgument, ReadsEveryForm) {
    // The sample makes the comma a grouping mark, yet "38,25" must still read as 38.25.
    ScopedSeparators scope("1,500.3");
    struct Case {
        std::vector<std::string> words;
        int kind;
        // UTM puts its one number in lo and leaves fo at 0.
        real fo, lo;
        const char* sheet;
    };
    // The word count picks the HATT form: two decimals, two degree-minute pairs or two
    // degree-minute-second triples. The minus of "-0" must survive a zero degree: -0 30 36 gives
    // -(30/60 + 36/3600) = -0.51.
    const Case cases[] = {
        {{"UTM", "3"}, skUTM, 0, 3, ""},
        {{"utm", "-3"}, skUTM, 0, -3, ""},
        {{"BESSEL"}, skBessel, 0, 0, ""},
        {{"Bessel"}, skBessel, 0, 0, ""},
        {{"HATT", "38.25", "-0.5"}, skHatt, 38.25L, -0.5L, ""},
        {{"HATT", "38,25", "-0,5"}, skHatt, 38.25L, -0.5L, ""},
        {{"HATT", "38", "15", "-0", "30"}, skHatt, 38.25L, -0.5L, ""},
        {{"hatt", "38", "15", "0", "-0", "30", "36"}, skHatt, 38.25L, -0.51L, ""},
        {{"EGSA", "6432"}, skEgsa, 0, 0, "6432"},
        {{"ΕΓΣΑ", "ΑΓΙΟΣ", "ΝΙΚΟΛΑΟΣ"}, skEgsa, 0, 0, "ΑΓΙΟΣ ΝΙΚΟΛΑΟΣ"},
        {{"Ε.Γ.Σ.Α.", "12"}, skEgsa, 0, 0, "12"},
        {{"εγσα", "12"}, skEgsa, 0, 0, "12"},
    };
    for (const Case& c : cases) {
        ScriptedPrompter p;
        std::string error;
        const auto sys = ParseSystemArgument(c.words, p, error);
        // Stops here on failure, since the lines below dereference sys.
        ASSERT_TRUE(sys.has_value()) << c.words[0] << ": " << error;
        EXPECT_EQ(sys->kind, c.kind) << c.words[0];
        EXPECT_NEAR(sys->fo, c.fo, 1e-15L) << c.words[0];
        EXPECT_NEAR(sys->lo, c.lo, 1e-15L) << c.words[0];
        EXPECT_EQ(sys->sheet, c.sheet);
        EXPECT_TRUE(p.shown.empty());
    }
}

TEST(SystemArgument, RefusesWhatDoesNotRead) {
    ScopedSeparators scope("1,500.3");
    // Range checks apply to the combined angle: 90 15 0 is 90.25, past the pole.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"UTM"},
        {"UTM", "3", "0"},
        {"BESSEL", "1"},
        {"HATT", "38"},
        {"HATT", "38", "15", "0"},
        {"EGSA"},
        {"GAUSS", "1"},
        {"UTM", "three"},
        {"HATT", "38", "1x", "-0", "30"},
        // Parameters no system has.
        {"UTM", "7"},
        {"UTM", "-3.5"},
        {"UTM", "1e300"},
        {"HATT", "95", "200"},
        {"HATT", "-91", "0"},
        {"HATT", "38", "181"},
        {"HATT", "90", "15", "0", "-0", "30", "0"},
    };
    for (const auto& words : bad) {
        ScriptedPrompter p;
        std::string error;
        EXPECT_FALSE(ParseSystemArgument(words, p, error).has_value())
            << (words.empty() ? "" : words[0]);
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace tessaro::cli
