/*
 * Pins the texts for each coordinate system: its name, its two axis captions, and the caption that
 * joins name, separator and parameters. The tables are compared entry by entry, so reordering the
 * kinds breaks them. Numbers follow the separators in force, so the caption tests set those before
 * calling SystCaption.
 */
#include "core/syst_caption.h"
#include "core/system_kind.h"
#include "core/testing/scoped_separators.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using testing::ScopedSeparators;

TEST(SystemKind, NamesAndCaptions) {
    EXPECT_EQ(SystNames[0], "");
    EXPECT_EQ(SystNames[1], "UTM");
    EXPECT_EQ(SystNames[2], "BESSEL");
    EXPECT_EQ(SystNames[3], "HATT");
    // Latin E, Greek capital Gamma and Sigma, Latin A.
    EXPECT_EQ(SystNames[4], "E\u0393\u03A3A");
    // Bytes, not letters: 1 + 2 + 2 + 1 in UTF-8, so a single lookalike from the other alphabet
    // would change the size.
    EXPECT_EQ(SystNames[4].size(), 6u);
    EXPECT_EQ(SystNames[5], "WGS84");
    EXPECT_EQ(SystNames[6], "TM07");
    EXPECT_EQ(SystNames[7], "HTRS07");
    const std::array<std::string, 16> captions = {"",  "",  "EAST", "NORTH", "φ", "λ", "X",    "Y",
                                                  "X", "Y", "φ",    "λ",     "EAST", "NORTH", "φ", "λ"};
    EXPECT_EQ(AxisCaptions, captions);
    EXPECT_EQ(AxisCaption(skBessel, 1), "λ");
    // Kinds outside the table give an empty text.
    EXPECT_EQ(SystName(kUnknownSystemKind), "");
    EXPECT_EQ(AxisCaption(-1, 0), "");
}

TEST(SystCaption, ParameterTextByKind) {
    ScopedSeparators scope("1,500.3");
    SystType final;
    final.Periox = "ΑΘΗΝΑ";
    final.Kod = 6432;
    struct Case {
        int kind;
        bool withName;
        real fo, lo;
        const char* text;
    };
    // Hatt angles show seconds only when some remain: 38.5125 leaves 0.5125 * 60 = 30.75 minutes,
    // hence 30 minutes 45 seconds. The minus of -0.5 survives although its degrees print as 00.
    // Without the name, the separator still leads.
    const Case cases[] = {
        {skUTM, true, 0, 3, "UTM\r(λο=3.000)"},
        {skUTM, true, 0, -3, "UTM\r(λο=-3.000)"},
        {skUTM, false, 0, 0, "\r(λο=0.000)"},
        {skBessel, true, 1, 2, "BESSEL\r "},
        {skHatt, true, 38.25L, -0.5L, "HATT\r(φο=38o 15΄  λο=-00o 30΄)"},
        {skHatt, false, 38.5125L, 1, "\r(φο=38o 30΄ 45.00000\"  λο=01o 00΄)"},
        {skEgsa, true, 38, 0, "E\u0393\u03A3A\r(ΑΘΗΝΑ[6432] )"},  // the given set's sheet
        {skNone, true, 0, 0, "\r "},
        {skWgs84, true, 0, 0, "WGS84\r(ΑΘΗΝΑ[6432] )"},  // reached through that sheet
        {skTm07, true, 0, 0, "TM07\r(ΑΘΗΝΑ[6432] )"},
        {skHtrs07, true, 0, 0, "HTRS07\r(ΑΘΗΝΑ[6432] )"},
        {kUnknownSystemKind, true, 0, 0, "\r "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SystCaption(c.kind, "\r", c.withName, c.fo, c.lo, final), c.text) << c.kind;
    }
    EXPECT_EQ(SystCaption(skUTM, " ", true, 0, 12.5L, final), "UTM (λο=12.500)");
}

TEST(SystCaption, UsesTheDecimalSeparatorInForce) {
    ScopedSeparators scope("1.500,3");
    EXPECT_EQ(SystCaption(skUTM, "\r", true, 0, 3, SystType{}), "UTM\r(λο=3,000)");
}

}  // namespace
}  // namespace tessaro
