/*
 * Converts points forward, converts them back and checks the differences between what returns and
 * what went in. Systems and Points fill the state, Convert runs the chain from the initial to the
 * final set, and RunInverseCheck then fills the inverse set and gives one difference per point, as
 * numbers and as text. The forward conversion has to come before the check, since the check starts
 * from the final set. Tests of the subtraction and its units fill the sets by hand and call
 * InverseDifferences directly.
 */
#include "core/bessel_constants.h"
#include "core/inverse_check.h"
#include "core/system_kind.h"
#include "core/testing/scoped_separators.h"
#include "core/testing/scripted_prompter.h"
#include "fake_sheet_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

namespace tessaro {
namespace {

using testing::ScopedSeparators;
using testing::ScriptedPrompter;

class InverseCheckTest : public ::testing::Test {
protected:
    ScopedSeparators separators{"1,500.3"};
    ConversionState state;
    ScriptedPrompter prompter;
    // Built from state and prompter, so both stay declared above it: members are constructed in
    // declaration order and destroyed in reverse.
    Converter converter{state, prompter};

    void Systems(int s, real sFo, real sLo, int t, real tFo, real tLo) {
        state.InitialSet.Kind = static_cast<std::int8_t>(s);
        state.InitialSet.Fo = sFo;
        state.InitialSet.Lo = sLo;
        state.FinalSet.Kind = static_cast<std::int8_t>(t);
        state.FinalSet.Fo = tFo;
        state.FinalSet.Lo = tLo;
    }
    void Points(std::initializer_list<std::pair<real, real>> pts) {
        state.PrepareSets(static_cast<std::int32_t>(pts.size()));
        // Points are numbered from 1 in the sets' arrays; index 0 is not used for a point.
        int i = 1;
        for (auto [x, y] : pts) {
            state.InitialSet.X[i] = x;
            state.InitialSet.Y[i] = y;
            ++i;
        }
    }
    void Convert() { converter.ConvertChain(state.InitialSet, state.FinalSet); }
};

TEST_F(InverseCheckTest, TheGridComesBackOnEitherSide) {
    // A published sheet's polynomial, every term in use.
    testing::FakeSheetSource table;
    SheetCoefficients k;
    k.a = {452996.01L, 0.9996362L, 0.0057472L, -7.0e-11L, -1.1e-10L, -2.8e-10L};
    k.b = {4178032.26L, -0.0057297L, 0.9996069L, -5.0e-11L, 8.0e-10L, -8.7e-10L};
    table.sheets[86] = k;
    converter.SetSheetSource(&table);
    struct Case {
        int s, t;
        std::pair<real, real> point;
        const char* dX;
        const char* dY;
    };
    // dX and dY are regular expressions matched against the whole text. The last row accepts
    // either sign and demands 1 to 5 mm in Y, so a perfect zero there would fail as well.
    const Case cases[] = {
        // Hatt of the grid's own sheet: the polynomial and its inverse.
        {skHatt, skEgsa, {-28000, 29000}, "0.000", "0.000"},
        {skEgsa, skHatt, {470123.25L, 4160321.5L}, "0.000", "0.000"},
        // Through Bessel and UTM: the Hatt series' millimetres.
        {skEgsa, skUTM, {425000, 4150000}, "-?0.000", "-?0.00[1-5]"},
    };
    for (const Case& c : cases) {
        // One fixture serves all the cases, so messages left from an earlier case would fail the
        // check for silence at the end of the loop.
        prompter.shown.clear();
        Systems(c.s, 37.75L, -0.25L, c.t, 37.75L, -0.25L);
        // The sheet code and name go to whichever side is the grid; the Hatt side is described by
        // Fo and Lo alone.
        for (SystType* set : {&state.InitialSet, &state.FinalSet}) {
            if (set->Kind == skEgsa) {
                set->Kod = 86;
                set->Periox = "Αθήναι-Πειραιεύς";
            }
        }
        Points({c.point});
        Convert();
        const auto diffs = RunInverseCheck(converter);
        ASSERT_EQ(diffs.size(), 1u);
        EXPECT_TRUE(std::regex_match(diffs[0].dXText, std::regex(c.dX))) << c.s << "->" << c.t << " " << diffs[0].dXText;
        EXPECT_TRUE(std::regex_match(diffs[0].dYText, std::regex(c.dY))) << c.s << "->" << c.t << " " << diffs[0].dYText;
        EXPECT_EQ(state.InverseSet.Kind, c.s);
        // The inverse set takes over the initial set's sheet code, also when the grid is on the
        // final side and the initial set is Hatt.
        EXPECT_EQ(state.InverseSet.Kod, state.InitialSet.Kod);
        EXPECT_TRUE(prompter.shown.empty());
    }
}

TEST_F(InverseCheckTest, UtmToBesselAndBackIsZeroAtThreeDecimals) {
    Systems(skUTM, 0, 3, skBessel, 0, 0);
    Points({{312456.78L, 434567.89L}, {150000.0L, 200000.0L}});
    Convert();
    // Copied after the forward conversion and before the check, so that any write of the check
    // into either set shows up below.
    const SystType initial = state.InitialSet, final = state.FinalSet;
    const auto diffs = RunInverseCheck(converter);
    EXPECT_FALSE(state.ShowIntermediate);
    EXPECT_EQ(state.InverseSet.Kind, skUTM);
    EXPECT_EQ(state.InverseSet.Lo, 3);
    ASSERT_EQ(diffs.size(), 2u);
    for (const auto& d : diffs) {
        EXPECT_EQ(d.dXText, "0.000");
        EXPECT_EQ(d.dYText, "0.000");
    }
    EXPECT_EQ(state.InitialSet.X, initial.X);  // the check changes neither set
    EXPECT_EQ(state.FinalSet.Y, final.Y);
}

TEST_F(InverseCheckTest, BesselToUtmAndBackShowsAngleDifferences) {
    Systems(skBessel, 0, 0, skUTM, 0, 0);
    Points({{38.5125L, 23.9L}, {37.1L, 22.4L}, {34.0L, bessel::kAthens}});
    Convert();
    const auto diffs = RunInverseCheck(converter);
    ASSERT_EQ(diffs.size(), 3u);
    // The seconds are optional because a difference of exactly zero prints without them. Otherwise
    // at most 0.00009" passes, which is about 3 mm along a meridian.
    const std::regex tiny("-?00o 00΄( 00\\.0000[0-9]\")?");
    for (const auto& d : diffs) {
        EXPECT_TRUE(std::regex_match(d.dXText, tiny)) << d.dXText;
        EXPECT_TRUE(std::regex_match(d.dYText, tiny)) << d.dYText;
    }
    EXPECT_EQ(diffs[2].dXText, "00o 00΄");  // the origin comes back exactly
    EXPECT_EQ(diffs[2].dYText, "00o 00΄");
}

TEST_F(InverseCheckTest, HattToUtmAndBackShowsMillimetresNearCorners) {
    Systems(skHatt, 38.25L, -0.5L, skUTM, 0, 0);
    Points({{-28000, 28000}, {28000, -28000}});
    Convert();
    const auto diffs = RunInverseCheck(converter);
    ASSERT_EQ(diffs.size(), 2u);
    for (const auto& d : diffs) {
        EXPECT_LT(std::fabs(d.dX), 0.0001L);
        // Y is bounded from below too: these points lie 28 km from the sheet's centre on both
        // axes, and the loss of 1 to 5 mm there is the expected result.
        EXPECT_GT(std::fabs(d.dY), 0.001L);
        EXPECT_LT(std::fabs(d.dY), 0.005L);
        EXPECT_TRUE(std::regex_match(d.dYText, std::regex("-?0\\.00[1-5]"))) << d.dYText;
    }
}

TEST_F(InverseCheckTest, DifferenceIsConvertedBackMinusInitial) {
    state.PrepareSets(2);
    // No chain runs here, so the number of points is set by hand; it decides how many differences
    // come back.
    state.InitialSet.Count = 2;
    state.InverseSet.Kind = skUTM;
    state.InitialSet.X[1] = 100;
    state.InverseSet.X[1] = 100.5L;
    state.InitialSet.Y[2] = 5000;
    // 3765.5 - 5000 = -1234.5. Subtracting the other way round would lose the minus sign.
    state.InverseSet.Y[2] = 3765.5L;
    const auto diffs = InverseDifferences(state);
    ASSERT_EQ(diffs.size(), 2u);
    EXPECT_EQ(diffs[0].dXText, "0.500");
    EXPECT_EQ(diffs[1].dYText, "-1,234.500");
}

// The satellite systems' differences in metres on the ground: one second of
// arc is about 30.8 m along a meridian and, at 38 degrees north, 24.4 m
// along the parallel (less at the higher latitude); Bessel keeps its angles.
TEST_F(InverseCheckTest, SatelliteSystemDifferencesAreMetresOnTheGround) {
    const real second = 1.0L / 3600;
    struct Case {
        int kind;
        real latitude;
        const char* dX;
        const char* dY;
    };
    for (const Case& c : {Case{skWgs84, 38, "30.832", "24.398"}, Case{skHtrs07, 38, "30.832", "24.398"},
                          Case{skWgs84, 41, "30.848", "23.371"}, Case{skBessel, 38, "00o 00΄ 01.00000\"", "00o 00΄ 01.00000\""}}) {
        SCOPED_TRACE(c.kind);
        state.PrepareSets(2);
        state.InitialSet.Count = 2;
        state.InverseSet.Kind = static_cast<std::int8_t>(c.kind);
        // X holds the latitude and Y the longitude, so dX is measured along the meridian and dY
        // along the parallel.
        state.InitialSet.X[1] = c.latitude;
        state.InitialSet.Y[1] = 23;
        state.InverseSet.X[1] = c.latitude + second;
        state.InverseSet.Y[1] = 23 + second;
        state.InitialSet.X[2] = c.latitude;
        state.InverseSet.X[2] = c.latitude - second / 1000;  // a millimetre's worth, southwards
        state.InverseSet.Y[2] = 0;
        state.InitialSet.Y[2] = 0;
        const auto diffs = InverseDifferences(state);
        ASSERT_EQ(diffs.size(), 2u);
        EXPECT_EQ(diffs[0].dXText, c.dX);
        EXPECT_EQ(diffs[0].dYText, c.dY);
        // Bessel is left out because its differences stay angles.
        if (DifferencesInMetres(c.kind)) {
            EXPECT_EQ(diffs[1].dXText, "-0.031");
            // 30.832 m / 1000 = 0.0308 m. The tolerance excludes the rounded 0.031, so dX must
            // keep the unrounded metres while the text is rounded.
            EXPECT_NEAR(static_cast<double>(diffs[1].dX), -0.0308, 0.0001);
            EXPECT_EQ(diffs[1].dYText, "0.000");
        }
    }
}

TEST_F(InverseCheckTest, RefusedChainKeepsTheOldInverseSet) {
    Systems(skBessel, 0, 0, skBessel, 0, 0);
    Points({{38, 23}});
    // Planted by hand to show that a refused chain, here Bessel to Bessel, writes nothing: 38.5 -
    // 38 degrees still comes out as 30 minutes, next to the single message.
    state.InverseSet.X[1] = 38.5L;
    state.InverseSet.Y[1] = 23;
    const auto diffs = RunInverseCheck(converter);
    EXPECT_EQ(prompter.shown.size(), 1u);
    ASSERT_EQ(diffs.size(), 1u);
    EXPECT_EQ(diffs[0].dXText, "00o 30΄");
}

}  // namespace
}  // namespace tessaro
