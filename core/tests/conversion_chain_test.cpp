/*
 * Drives Converter::ConvertChain over small point sets and compares the results with direct calls
 * of the projection, polynomial and datum functions it is built on. The ChainPlanTest cases look
 * only at the list of steps PlanChain picks for a pair of systems. The ChainTest cases fill the
 * two sets of a ConversionState, usually through Setup, convert, and then read the final set
 * together with three records: the boxes in the prompter, the sheet codes looked up in the table,
 * and the intermediate results in hookCalls. Exact comparisons are deliberate where the chain must
 * have made the same calls with the same values.
 */
#include "core/bessel_constants.h"
#include "core/conversion_chain.h"
#include "core/egsa_to_hatt.h"
#include "core/hatt_to_egsa.h"
#include "core/hatt_projection.h"
#include "core/grs80_transverse_mercator.h"
#include "core/hepos_transformation.h"
#include "core/system_kind.h"
#include "core/testing/scripted_prompter.h"
#include "core/tm3_projection.h"
#include "fake_sheet_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace tessaro {
namespace {

// Closes the questions about a missing system; the pre-check test also tells these from the error
// texts by this ending. It has to stand before the texts built from it, since the constants are
// initialised in the order written here.
const std::string kAskNow = "\rΝα οριστεί τώρα;";
const std::string kNoInitial = "Δεν έχει οριστεί το ΑΡΧΙΚΟ προβολικό σύστημα" + kAskNow;
const std::string kNoFinal = "Δεν έχει οριστεί το ΤΕΛΙΚΟ προβολικό σύστημα" + kAskNow;
const std::string kNoneAtAll = "Δεν έχει οριστεί ούτε το ΑΡΧΙΚΟ ούτε το ΤΕΛΙΚΟ προβολικό σύστημα" + kAskNow;
const std::string kGridTwice = "Η μετατροπή απο ΕΓΣΑ πάλι σε ΕΓΣΑ\rδεν έχει νόημα";
const std::string kWgs84Twice = "Η μετατροπή απο WGS84 πάλι σε WGS84\rδεν έχει νόημα";
const std::string kNoWgs84 =
    "Το σύστημα WGS84 δεν υπάρχει σε αυτή την έκδοση του προγράμματος (χωρίς τη βιβλιοθήκη PROJ)";
const std::string kBesselTwice = "H Μετατροπή απο το σύστημα Bessel πάλι σε Bessel\rδεν έχει νόημα";
const std::string kWhatInitial = "Το πρόγραμμα δεν έχει καταλάβει ποιό είναι το αρχικό σύστημα";
const std::string kWhatFinal = "Το πρόγραμμα δεν έχει καταλάβει ποιό είναι το τελικό σύστημα";

constexpr std::int32_t kSheetCode = 321;

// One call of the intermediate hook, with the first coordinate of point 1 standing for the whole
// set.
struct HookCall {
    int displayKind;
    int group;
    real x1;
};

class ChainTest : public ::testing::Test {
protected:
    ConversionState state;
    testing::ScriptedPrompter prompter;
    testing::FakeSheetSource table;
    // Has to be declared after state, prompter and table: members are constructed in order of
    // declaration, and this one is handed the other three.
    Converter converter{state, prompter, &table};
    std::vector<HookCall> hookCalls;

    ChainTest() {
        // Under the identity polynomial the grid step passes Hatt values on unchanged, so a test
        // can expect the plain Hatt result in the grid set.
        table.sheets[kSheetCode] = testing::FakeSheetSource::Identity();
        // Copies the values out during the call, so that the record does not depend on what later
        // steps do to the set.
        converter.SetIntermediateHook([this](const SystType& set, int displayKind, int group) {
            hookCalls.push_back({displayKind, group, set.X[1]});
        });
    }

    // Sets both systems and one point suitable for the source kind.
    void Setup(int s, int t) {
        state.PrepareSets(1);
        state.InitialSet.Kind = static_cast<std::int8_t>(s);
        state.FinalSet.Kind = static_cast<std::int8_t>(t);
        // Both sets get the same sheet origin, so a conversion from the grid to Hatt after Setup
        // goes into the sheet's own Hatt system and takes the short plan.
        for (SystType* set : {&state.InitialSet, &state.FinalSet}) {
            set->Fo = 38.25L;
            set->Lo = -0.5L;
        }
        // Must follow the loop, which has just set Lo to a sheet origin. The source zone offset 3
        // differs from the target's 0, so UTM to UTM is a real change of zone.
        if (s == skUTM) state.InitialSet.Lo = 3;
        if (t == skUTM) state.FinalSet.Lo = 0;
        if (t == skEgsa) state.FinalSet.Kod = kSheetCode;
        if (s == skEgsa) state.InitialSet.Kod = kSheetCode;
        const std::pair<real, real> sample[] = {
            {0, 0}, {250000.0L, 460000.0L}, {38.3L, 23.4L}, {1234.5L, -2345.25L}, {-3456.5L, 4567.75L}};
        if (IsKnownKind(s)) {
            state.InitialSet.X[1] = sample[s].first;
            state.InitialSet.Y[1] = sample[s].second;
        }
    }

    void Convert() { converter.ConvertChain(state.InitialSet, state.FinalSet); }
};

// Only the first count entries of steps belong to the plan, so the rest is left out of the
// comparison.
std::vector<int> SlotsOf(const ChainPlan& p) {
    std::vector<int> slots;
    for (int j = 0; j < p.count; ++j) slots.push_back(p.steps[static_cast<std::size_t>(j)]);
    return slots;
}

TEST(ChainPlanTest, EveryServedPairRunsItsSteps) {
    struct Case {
        int s, t;
        std::vector<int> slots;
    };
    // The pairs with one step show what the slots do: 1 is UTM to Bessel, 2 Bessel to Hatt, 3 Hatt
    // to grid, 4 Hatt to Bessel, 5 Bessel to UTM, 7 grid to WGS84 and 8 back; 6 is grid to Hatt.
    // Longer plans are strung from these: grid to UTM is 6, 4, 5, passing through Hatt and Bessel.
    const Case cases[] = {
        {skUTM, skUTM, {1, 5}},       {skUTM, skBessel, {1}},    {skUTM, skHatt, {1, 2}},
        {skUTM, skEgsa, {1, 2, 3}},   {skBessel, skUTM, {5}},    {skBessel, skHatt, {2}},
        {skBessel, skEgsa, {2, 3}},   {skHatt, skUTM, {4, 5}},   {skHatt, skBessel, {4}},
        {skHatt, skHatt, {4, 2}},     {skHatt, skEgsa, {3}},     {skEgsa, skHatt, {6, 4, 2}},
        {skEgsa, skBessel, {6, 4}},   {skEgsa, skUTM, {6, 4, 5}},
        {skEgsa, skWgs84, {7}},       {skWgs84, skEgsa, {8}},    {skHatt, skWgs84, {3, 7}},
        {skUTM, skWgs84, {1, 2, 3, 7}},                          {skWgs84, skBessel, {8, 6, 4}},
        {skWgs84, skUTM, {8, 6, 4, 5}},                          {skWgs84, skHatt, {8, 6, 4, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SlotsOf(PlanChain(c.s, c.t)), c.slots) << c.s << " -> " << c.t;
    }
    // Back into the grid sheet's own Hatt system: the inverse alone.
    EXPECT_EQ(SlotsOf(PlanChain(skEgsa, skHatt, true)), std::vector<int>{6});
    // The flag drops steps 4 and 2 only where they would follow step 6. Hatt to Hatt has no step 6
    // and keeps both.
    EXPECT_EQ(SlotsOf(PlanChain(skHatt, skHatt, true)), (std::vector<int>{4, 2}));
    EXPECT_EQ(SlotsOf(PlanChain(skWgs84, skHatt, true)), (std::vector<int>{8, 6}));
    // A count of 0 marks a pair that is not converted: a missing system, or the same system twice
    // where no zone or origin could differ. UTM to UTM and Hatt to Hatt are therefore not in this
    // list.
    for (auto [s, t] : {std::pair{skEgsa, skEgsa}, {skBessel, skBessel}, {skWgs84, skWgs84}, {skNone, skEgsa},
                        {skEgsa, skNone}, {skTm07, skTm07}, {skHtrs07, skHtrs07}, {skNone, skTm07}}) {
        EXPECT_EQ(PlanChain(s, t).count, 0) << s << " -> " << t;
    }
}

TEST(ChainPlanTest, HeposSystemsGoThroughTheGridOrStraightToEachOther) {
    struct Case {
        int s, t;
        std::vector<int> slots;
    };
    // Slot 9 leads from the grid to TM07 and 10 back, 11 from TM07 to HTRS07 and 12 back. HTRS07
    // to UTM is thus 12 (TM07), 10 (grid), 6 (Hatt), 4 (Bessel), 5 (UTM), while TM07 and HTRS07
    // reach each other without touching the grid.
    const Case cases[] = {
        {skTm07, skEgsa, {10}},          {skEgsa, skTm07, {9}},
        {skHtrs07, skEgsa, {12, 10}},    {skEgsa, skHtrs07, {9, 11}},
        {skTm07, skHtrs07, {11}},        {skHtrs07, skTm07, {12}},
        {skTm07, skHatt, {10, 6, 4, 2}}, {skHtrs07, skUTM, {12, 10, 6, 4, 5}},
        {skUTM, skHtrs07, {1, 2, 3, 9, 11}}, {skBessel, skTm07, {2, 3, 9}},
        {skWgs84, skTm07, {8, 9}},       {skHtrs07, skWgs84, {12, 10, 7}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SlotsOf(PlanChain(c.s, c.t)), c.slots) << c.s << " -> " << c.t;
    }
    EXPECT_EQ(SlotsOf(PlanChain(skTm07, skHatt, true)), (std::vector<int>{10, 6}));
    for (int slot : {9, 12}) EXPECT_EQ(StepResultKind(slot), skTm07);
    EXPECT_EQ(StepResultKind(10), skEgsa);
    EXPECT_EQ(StepResultKind(11), skHtrs07);
}

TEST_F(ChainTest, HeposSystemsUseTheGridsAndTheHeights) {
    // A 2 x 2 grid around the point: dE 10 cm, dN -20 cm everywhere.
    HeposCorrectionGrid grid;
    grid.rows = grid.columns = 2;
    grid.spacing = 2000;
    // Two columns 2000 apart cover eastings 565000 to 567000, and two rows northings 2529000 to
    // 2531000. Point 1 at 566446.108 lies inside, point 2 at 568000.5 outside. Since the four
    // nodes hold equal values, the correction does not depend on where in the cell the point lies.
    grid.firstEasting = 565000;
    grid.firstNorthing = 2529000;
    grid.east.assign(4, 0.10L);
    grid.north.assign(4, -0.20L);

    state.PrepareSets(2);
    state.InitialSet.Kind = skTm07;
    state.FinalSet.Kind = skEgsa;
    state.InitialSet.X[1] = 566446.108L;
    state.InitialSet.Y[1] = 2529618.096L;
    state.InitialSet.X[2] = 568000.5L;  // east of the grid: no result
    state.InitialSet.Y[2] = 2529618.096L;
    Convert();
    // Without a grid the conversion still runs and marks the point as NaN; no box appears, as the
    // empty prompter at the end of the test confirms.
    EXPECT_TRUE(std::isnan(state.FinalSet.X[1])) << "no grids: no result";

    converter.SetHeposGrid(&grid);
    // Numbered like the points, from 1: the 1000 belongs to point 1, and element 0 is unused.
    const std::vector<real> heights = {0, 1000, 0};
    converter.SetHeights(&heights);
    Convert();
    real x, y;
    // The expected value is the uncorrected transformation at height 1000 with the node values
    // added afterwards, so a height that was ignored or taken from another index would show.
    Tm07ToEgsaWithoutCorrection(566446.108L, 2529618.096L, 1000, x, y);
    EXPECT_EQ(state.FinalSet.X[1], x + 0.10L);
    EXPECT_EQ(state.FinalSet.Y[1], y - 0.20L);
    EXPECT_TRUE(std::isnan(state.FinalSet.X[2])) << state.FinalSet.X[2];
    EXPECT_TRUE(std::isnan(state.FinalSet.Y[2])) << state.FinalSet.Y[2];

    // And back to HTRS07, through TM07 (shown as an intermediate).
    hookCalls.clear();
    // The grid coordinates just computed become the source. Point 2 is NaN in them, and the count
    // of 1 set next keeps it out of the way back.
    std::swap(state.InitialSet, state.FinalSet);
    state.InitialSet.Count = 1;
    state.FinalSet.Kind = skHtrs07;
    Convert();
    real phi, lambda;
    Tm07Projection().Inverse(566446.108L, 2529618.096L, phi, lambda);
    EXPECT_NEAR(state.FinalSet.X[1], phi, 1e-11L);  // about a micrometre
    EXPECT_NEAR(state.FinalSet.Y[1], lambda, 1e-11L);
    ASSERT_EQ(hookCalls.size(), 1u);
    EXPECT_EQ(hookCalls[0].displayKind, kDisplayNumbers);
    EXPECT_NEAR(hookCalls[0].x1, 566446.108L, 1e-6L);
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(ChainTest, IntermediateHookShowsEveryStepButTheLast) {
    struct Case {
        int s, t;
        std::vector<std::pair<int, int>> calls;  // (group, display kind)
    };
    // Groups are numbered from 2 in the order of the intermediate results, and the display kind is
    // 2 for Bessel angles, 0 for Hatt values. UTM to grid runs 1, 2, 3 and so shows Bessel as (2,
    // 2) and Hatt as (3, 0). Grid to Hatt shows nothing, because the equal origins from Setup
    // reduce its plan to step 6.
    const Case cases[] = {
        {skUTM, skUTM, {{2, 2}}},           {skUTM, skBessel, {}},
        {skUTM, skHatt, {{2, 2}}},          {skUTM, skEgsa, {{2, 2}, {3, 0}}},
        {skBessel, skUTM, {}},              {skBessel, skHatt, {}},
        {skBessel, skEgsa, {{2, 0}}},       {skHatt, skUTM, {{2, 2}}},
        {skHatt, skBessel, {}},             {skHatt, skHatt, {{2, 2}}},
        {skHatt, skEgsa, {}},               {skEgsa, skHatt, {}},
        {skEgsa, skBessel, {{2, 0}}},       {skEgsa, skUTM, {{2, 0}, {3, 2}}},
    };
    for (const Case& c : cases) {
        Setup(c.s, c.t);
        hookCalls.clear();
        Convert();
        std::vector<std::pair<int, int>> got;
        for (const HookCall& h : hookCalls) got.emplace_back(h.group, h.displayKind);
        EXPECT_EQ(got, c.calls) << c.s << " -> " << c.t;
        EXPECT_TRUE(prompter.shown.empty()) << c.s << " -> " << c.t;
    }
}

TEST_F(ChainTest, HookShowsTheIntermediateValues) {
    Setup(skUTM, skEgsa);
    Convert();
    ASSERT_EQ(hookCalls.size(), 2u);
    real phi, lambda, x, y;
    // Repeats the chain by hand: the point is Setup's UTM sample, 3 its source zone offset, and
    // 38.25 and -0.5 the target's sheet origin. The hook must have seen exactly these values, not
    // merely close ones.
    UtmToBessel(phi, lambda, 250000.0L, 460000.0L, 0, 3);
    BesselToHatt(x, y, phi, lambda, 38.25L, -0.5L);
    EXPECT_EQ(hookCalls[0].x1, phi);
    EXPECT_EQ(hookCalls[1].x1, x);
    EXPECT_EQ(state.FinalSet.X[1], x);  // identity polynomial
    EXPECT_EQ(state.FinalSet.Y[1], y);
}

TEST_F(ChainTest, ClearedFlagNeverCallsTheHook) {
    state.ShowIntermediate = false;
    // With the flag set these pairs would make four hook calls, two for UTM to grid and one for
    // each of the others.
    for (auto [s, t] : {std::pair{skUTM, skEgsa}, {skHatt, skHatt}, {skUTM, skUTM}}) {
        Setup(s, t);
        Convert();
    }
    EXPECT_TRUE(hookCalls.empty());
}

TEST_F(ChainTest, PreCheckRunsAllTestsAndShowsEachFailure) {
    struct Case {
        int s, t;
        std::vector<std::string> texts;
    };
    // Failures add up instead of stopping at the first: kinds -1 and 9 give both error boxes, and
    // kind 0 with an unknown final kind gives a question and then an error. Two missing systems
    // are the exception, with one joint question in place of two.
    const Case cases[] = {
        {0, skUTM, {kNoInitial}},
        {skUTM, 0, {kNoFinal}},
        {0, 0, {kNoneAtAll}},
        {0, skEgsa, {kNoInitial}},
        {skEgsa, skEgsa, {kGridTwice}},
        {skBessel, skBessel, {kBesselTwice}},
        {kUnknownSystemKind, skUTM, {kWhatInitial}},
        {skUTM, kUnknownSystemKind, {kWhatFinal}},
        {-1, 9, {kWhatInitial, kWhatFinal}},  // 6 and 7 are TM07 and HTRS07 now
        {skEgsa, kUnknownSystemKind, {kWhatFinal}},
        {kUnknownSystemKind, skEgsa, {kWhatInitial}},
        {0, kUnknownSystemKind, {kNoInitial, kWhatFinal}},
        {skWgs84, skWgs84, {kWgs84Twice}},
        {skWgs84, skUTM, {kNoWgs84}},  // this converter has no datum shift
        {skHatt, skWgs84, {kNoWgs84}},
        {skTm07, skTm07, {"Η μετατροπή απο TM07 πάλι σε TM07\rδεν έχει νόημα"}},
        {skHtrs07, skHtrs07, {"Η μετατροπή απο HTRS07 πάλι σε HTRS07\rδεν έχει νόημα"}},
    };
    for (const Case& c : cases) {
        // The prompter is shared by the cases, so the boxes of the case before have to go first.
        // Its script stays empty, which makes it answer No to the Yes/No questions.
        prompter.shown.clear();
        state.InitialSet.Kind = static_cast<std::int8_t>(c.s);
        state.FinalSet.Kind = static_cast<std::int8_t>(c.t);
        EXPECT_FALSE(converter.CheckSystems());
        EXPECT_EQ(prompter.Texts(), c.texts) << c.s << " -> " << c.t;
        for (const auto& m : prompter.shown) {
            const bool missing = m.text.ends_with(kAskNow);
            EXPECT_EQ(m.icon, missing ? IconKind::Warning : IconKind::Error);
            EXPECT_EQ(m.buttons, missing ? ButtonSet::YesNo : ButtonSet::Ok);
        }
    }
    EXPECT_EQ(prompter.systemDialogRequests, 0);  // every box answered No
}

TEST_F(ChainTest, YesToAMissingSystemOpensTheDialogAndStillRefuses) {
    Setup(0, skHatt);
    const SystType before = state.FinalSet;
    // Answers the single question about the initial system. Yes opens the dialog once, but this
    // conversion ends there: the final set keeps its values and no hook call is made.
    prompter.script = {Answer::Yes};
    Convert();
    EXPECT_EQ(prompter.systemDialogRequests, 1);
    EXPECT_EQ(state.FinalSet.X, before.X);
    EXPECT_TRUE(hookCalls.empty());
}

TEST_F(ChainTest, RefusedPairTouchesNothing) {
    Setup(skBessel, skBessel);
    // A marker value that Setup does not write, so a step that ran in spite of the refusal would
    // show.
    state.FinalSet.X[1] = 99;
    Convert();
    EXPECT_EQ(state.FinalSet.X[1], 99);
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{kBesselTwice});
}

TEST_F(ChainTest, NoPointsRunsNoStep) {
    Setup(skHatt, skEgsa);
    state.FinalSet.Kod = 9999;  // not in the table: a step on a point would warn
    // The arrays still hold the point from Setup; the count alone decides that there is nothing to
    // convert. The 42 set below also shows that the final set is not cleared in that case.
    state.InitialSet.Count = 0;
    state.FinalSet.X[1] = 42;
    Convert();
    EXPECT_EQ(state.FinalSet.X[1], 42);
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_TRUE(table.lookups.empty());
}

TEST_F(ChainTest, UnknownSheetWarnsOncePerPointAndKeepsHattValues) {
    state.PrepareSets(3);
    state.InitialSet.Kind = skHatt;
    state.FinalSet.Kind = skEgsa;
    state.FinalSet.Kod = 404;
    for (int i = 1; i <= 3; ++i) state.InitialSet.X[i] = state.InitialSet.Y[i] = 100.0L * i;
    Convert();
    EXPECT_EQ(prompter.shown.size(), 3u);
    // A failed lookup is not remembered: the table is asked again for each of the three points,
    // and each time a box is shown. A sheet that is found is looked up once for the whole step, as
    // the next test checks.
    EXPECT_EQ(table.lookups, (std::vector<std::int32_t>{404, 404, 404}));
    // The Hatt values arrive in the grid set as they were, 100, 200 and 300.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(state.FinalSet.X[i], 100.0L * i);
}

TEST_F(ChainTest, KnownSheetIsLookedUpOnceAndGivesEveryPointItsPolynomial) {
    // A sheet that turns, scales and bends, so a point given another point's
    // or no polynomial shows; with the progress hook the step runs in chunks.
    SheetCoefficients k;
    k.a = {452318.6642L, 0.99961248L, 0.00412577L, 1.2e-7L, -3.4e-7L, 2.2e-7L};
    k.b = {4233977.4318L, -0.00412566L, 0.99961252L, -8.1e-7L, 1.6e-7L, 4.4e-7L};
    table.sheets[kSheetCode] = k;
    // With the hook set this makes two chunks, the second of 3 points, so the coefficients found
    // in the first chunk must still serve in the second without another lookup.
    const int n = Converter::kProgressChunk + 3;
    // The pass without the hook has to come first, because nothing here takes the hook off again.
    for (bool chunked : {false, true}) {
        table.lookups.clear();
        state.PrepareSets(n);
        state.InitialSet.Kind = skHatt;
        state.FinalSet.Kind = skEgsa;
        state.FinalSet.Kod = kSheetCode;
        for (int i = 1; i <= n; ++i) {
            // Both coordinates change from point to point, starting at -19962.5 and 14978.75, so
            // no two points share a result that could hide a mix-up.
            state.InitialSet.X[i] = -20000.0L + 37.5L * i;
            state.InitialSet.Y[i] = 15000.0L - 21.25L * i;
        }
        if (chunked) converter.SetProgressHook([](std::int64_t, std::int64_t) {});
        Convert();
        EXPECT_EQ(table.lookups, std::vector<std::int32_t>{kSheetCode});
        EXPECT_TRUE(prompter.shown.empty());
        for (int i = 1; i <= n; ++i) {
            real x, y;
            ApplySheetPolynomial(k, state.InitialSet.X[i], state.InitialSet.Y[i], x, y);
            ASSERT_EQ(state.FinalSet.X[i], x) << i;
            ASSERT_EQ(state.FinalSet.Y[i], y) << i;
        }
    }
}

TEST_F(ChainTest, ProgressHookCountsEveryStepInChunksAndChangesNoPoint) {
    // UTM to the grid: three steps, the last one the per-point grid step;
    // a count that leaves a short last chunk.
    const int n = 2 * Converter::kProgressChunk + 37;
    // Builds its own state and converter for each run, so the plain run has no hook left over from
    // the watched one. The pointer to the call list is null only when no hook is set.
    auto run = [&](bool watched, std::vector<std::pair<std::int64_t, std::int64_t>>* calls) {
        ConversionState st;
        st.PrepareSets(n);
        st.InitialSet.Kind = skUTM;
        st.InitialSet.Lo = 3;
        st.FinalSet.Kind = skEgsa;
        st.FinalSet.Fo = 38.25L;
        st.FinalSet.Lo = -0.5L;
        st.FinalSet.Kod = kSheetCode;
        for (int i = 1; i <= n; ++i) {
            st.InitialSet.X[i] = 200000.0L + 13.125L * i;
            st.InitialSet.Y[i] = 4200000.0L + 7.5L * i;
        }
        Converter c(st, prompter, &table);
        if (watched) c.SetProgressHook([calls](std::int64_t d, std::int64_t t) { calls->emplace_back(d, t); });
        EXPECT_TRUE(c.ConvertChain(st.InitialSet, st.FinalSet));
        return st.FinalSet;
    };
    std::vector<std::pair<std::int64_t, std::int64_t>> calls;
    const SystType watched = run(true, &calls);
    const SystType plain = run(false, nullptr);
    for (int i = 1; i <= n; ++i) {
        ASSERT_EQ(watched.X[i], plain.X[i]) << i;
        ASSERT_EQ(watched.Y[i], plain.Y[i]) << i;
    }
    // The n points fall into two full chunks and one of 37, and the three steps UTM to Bessel,
    // Bessel to Hatt and Hatt to grid each go through them, which makes 3 * 3 calls.
    ASSERT_EQ(calls.size(), 9u);  // three chunks in each of three steps
    for (std::size_t i = 0; i < calls.size(); ++i) {
        // The total counts points times steps, and the first number runs on across the steps: it
        // is n after the third call, when step one is done, and 3 * n at the end.
        EXPECT_EQ(calls[i].second, 3 * n);
        if (i > 0) {
            EXPECT_GT(calls[i].first, calls[i - 1].first);
        }
    }
    EXPECT_EQ(calls[2].first, n);
    EXPECT_EQ(calls.back().first, 3 * n);
}

TEST_F(ChainTest, GridStepTakesTheFinalSetsSheetCode) {
    // Whatever the target, the polynomial uses FinalSet.Kod.
    Setup(skHatt, skEgsa);
    // The set passed as the target carries code 1 and the converter's own final set 321, so a
    // lookup of 1 would mean that the step had read its argument.
    SystType other = state.FinalSet;
    other.Kod = 1;
    converter.ConvertChain(state.InitialSet, other);
    EXPECT_EQ(table.lookups, std::vector<std::int32_t>{kSheetCode});
}

TEST_F(ChainTest, GridGoesBackThroughItsOwnSheetAndThenTheTargetsOrigin) {
    // A sheet with every term, so that a wrong sheet or a skipped step shows.
    SheetCoefficients k;
    k.a = {452996.01L, 0.9996362L, 0.0057472L, -7.0e-11L, -1.1e-10L, -2.8e-10L};
    k.b = {4178032.26L, -0.0057297L, 0.9996069L, -5.0e-11L, 8.0e-10L, -8.7e-10L};
    table.sheets[77] = k;
    state.PrepareSets(1);
    state.InitialSet.Kind = skEgsa;
    state.InitialSet.Kod = 77;
    state.InitialSet.Fo = 37.75L;
    state.InitialSet.Lo = -0.25L;
    state.FinalSet.Kod = 1;  // a final set's stale sheet is not the grid's
    state.InitialSet.X[1] = 470123.25L;
    state.InitialSet.Y[1] = 4160321.5L;

    real hx, hy;
    SheetPolynomialInverse(k).Apply(hx, hy, 470123.25L, 4160321.5L);
    // Carrying hx and hy forward again checks them before they serve as the expected values of the
    // three conversions below; otherwise a poor inverse would only be compared with itself.
    real gx, gy;
    ApplySheetPolynomial(k, hx, hy, gx, gy);
    ASSERT_NEAR(gx, 470123.25L, 1e-7L);
    ASSERT_NEAR(gy, 4160321.5L, 1e-7L);

    // Into the sheet's own Hatt system: the inverse alone.
    state.FinalSet.Kind = skHatt;
    // Equal origins are enough to make this the sheet's own system. The codes differ, 77 against
    // 1, and the result is still the bare inverse, bit for bit.
    state.FinalSet.Fo = 37.75L;
    state.FinalSet.Lo = -0.25L;
    Convert();
    EXPECT_EQ(state.FinalSet.X[1], hx);
    EXPECT_EQ(state.FinalSet.Y[1], hy);

    // Another origin: through Bessel with the sheet's origin, then the target's.
    state.FinalSet.Fo = 38.0L;
    state.FinalSet.Lo = 0.25L;
    Convert();
    real phi, lambda, x, y;
    HattToBessel(phi, lambda, hx, hy, 37.75L, -0.25L);
    BesselToHatt(x, y, phi, lambda, 38.0L, 0.25L);
    EXPECT_EQ(state.FinalSet.X[1], x);
    EXPECT_EQ(state.FinalSet.Y[1], y);

    // UTM: through Bessel into the zone.
    state.FinalSet.Kind = skUTM;
    state.FinalSet.Lo = 0;
    Convert();
    real e, n;
    // phi and lambda are still valid from the Hatt case above, because the steps from the grid to
    // Bessel do not depend on the target.
    BesselToUtm(e, n, phi, lambda, 0, 0);
    EXPECT_EQ(state.FinalSet.X[1], e);
    EXPECT_EQ(state.FinalSet.Y[1], n);

    EXPECT_TRUE(prompter.shown.empty());
    // The sheet is looked up again in each of the three conversions, with the initial set's code
    // and never the final set's 1.
    EXPECT_EQ(table.lookups, (std::vector<std::int32_t>{77, 77, 77}));
}

TEST_F(ChainTest, GridWithAnUnknownSheetWarnsForEveryPointAndKeepsItsValues) {
    state.PrepareSets(2);
    state.InitialSet.Kind = skEgsa;
    state.InitialSet.Kod = 404;
    state.FinalSet.Kind = skHatt;
    for (int i = 1; i <= 2; ++i) state.InitialSet.X[i] = state.InitialSet.Y[i] = 100.0L * i;
    Convert();
    EXPECT_EQ(prompter.shown.size(), 2u);
    // Neither set was given an origin, so the two agree and the inverse is the only step; the grid
    // value 200 therefore comes through as it was.
    EXPECT_EQ(state.FinalSet.X[2], 200);
}

// A datum shift with an exact inverse; no result west of the grid's x = 0.
class LinearShift : public GridDatumShift {
public:
    bool GridToWgs84(real x, real y, real& lat, real& lon) const override {
        // Returns before lat and lon are written. The chain has to turn this false into NaN for
        // the point, which the test below checks.
        if (x < 0) return false;
        // The axes cross over: latitude comes from y and longitude from x. The sheet's constant
        // terms, x = 452996.01 and y = 4178032.26, would give longitude 20.45299601 and latitude
        // 34.17803226.
        lat = 30 + y / 1e6L;
        lon = 20 + x / 1e6L;
        return true;
    }
    bool Wgs84ToGrid(real lat, real lon, real& x, real& y) const override {
        x = (lon - 20) * 1e6L;
        y = (lat - 30) * 1e6L;
        return true;
    }
};

TEST_F(ChainTest, Wgs84IsReachedThroughTheGridOfTheSetsSheet) {
    LinearShift shift;
    // Needed before converting: without a datum shift the pre-check refuses any pair with WGS84.
    converter.SetDatumShift(&shift);
    SheetCoefficients k;
    k.a = {452996.01L, 0.9996362L, 0.0057472L, -7.0e-11L, -1.1e-10L, -2.8e-10L};
    k.b = {4178032.26L, -0.0057297L, 0.9996069L, -5.0e-11L, 8.0e-10L, -8.7e-10L};
    table.sheets[77] = k;

    // Hatt of the sheet -> grid -> WGS84, the grid shown as an intermediate.
    state.PrepareSets(2);
    state.InitialSet.Kind = skHatt;
    state.FinalSet.Kind = skWgs84;
    // The WGS84 set carries the sheet, since the step from Hatt to the grid takes its polynomial
    // from the final set's code.
    state.FinalSet.Kod = 77;
    state.InitialSet.X[1] = 12345.5L;
    state.InitialSet.Y[1] = -2345.25L;
    // With y left at 0 the polynomial gives a grid x of about 452996.0 - 459832.7 - 14.8 =
    // -6851.5, which LinearShift rejects. Point 1 must still get its result.
    state.InitialSet.X[2] = -460000;  // west of the grid's x = 0: no result
    Convert();
    real gx, gy;
    ApplySheetPolynomial(k, 12345.5L, -2345.25L, gx, gy);
    EXPECT_EQ(state.FinalSet.X[1], 30 + gy / 1e6L);
    EXPECT_EQ(state.FinalSet.Y[1], 20 + gx / 1e6L);
    EXPECT_TRUE(std::isnan(state.FinalSet.X[2])) << state.FinalSet.X[2];
    EXPECT_TRUE(std::isnan(state.FinalSet.Y[2])) << state.FinalSet.Y[2];
    ASSERT_EQ(hookCalls.size(), 1u);
    EXPECT_EQ(hookCalls[0].group, 2);
    EXPECT_EQ(hookCalls[0].displayKind, kDisplayNumbers);
    EXPECT_EQ(hookCalls[0].x1, gx);

    // And back, WGS84 of that sheet -> grid -> Hatt of the sheet's origin:
    // the polynomial's inverse; the grid itself needs no sheet.
    hookCalls.clear();
    // After the swap the WGS84 set with code 77 is the source. The origins of both sets are equal,
    // so the plan is 8, 6, and the count of 1 leaves out the point that is NaN.
    std::swap(state.InitialSet, state.FinalSet);
    state.InitialSet.Count = 1;
    Convert();
    EXPECT_NEAR(state.FinalSet.X[1], 12345.5L, 1e-7L);
    EXPECT_NEAR(state.FinalSet.Y[1], -2345.25L, 1e-7L);
    // Straight to the grid is step 8 alone. Code 0 does no harm there, and the lookup count at the
    // end shows that no sheet was asked for.
    state.FinalSet.Kind = skEgsa;
    state.FinalSet.Kod = 0;
    Convert();
    EXPECT_NEAR(state.FinalSet.X[1], gx, 1e-6L);
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(table.lookups, (std::vector<std::int32_t>{77, 77}));  // one for both points there, one back
}

TEST_F(ChainTest, SameZoneUtmComesBackUnchanged) {
    state.PrepareSets(2);
    state.InitialSet.Kind = state.FinalSet.Kind = skUTM;
    state.InitialSet.Lo = state.FinalSet.Lo = 3;
    state.InitialSet.X[1] = 312456.78L;
    state.InitialSet.Y[1] = 4234567.89L - 3800000;
    state.InitialSet.X[2] = 150000.0L;
    state.InitialSet.Y[2] = 250000.0L;
    Convert();
    for (int i = 1; i <= 2; ++i) {
        // UTM to UTM runs steps 1 and 5 through Bessel, so the values come back within a tolerance
        // and not as a copy.
        EXPECT_NEAR(state.FinalSet.X[i], state.InitialSet.X[i], 1e-5L);
        EXPECT_NEAR(state.FinalSet.Y[i], state.InitialSet.Y[i], 1e-5L);
    }

    state.FinalSet.Lo = 0;  // another zone: through Bessel into zone 0
    Convert();
    real phi, lambda, e, n;
    UtmToBessel(phi, lambda, 150000.0L, 250000.0L, 0, 3);
    BesselToUtm(e, n, phi, lambda, 0, 0);
    EXPECT_EQ(state.FinalSet.X[2], e);
    EXPECT_EQ(state.FinalSet.Y[2], n);
}

TEST_F(ChainTest, HattToHattGoesThroughBesselWithEachSheetsOrigin) {
    state.PrepareSets(1);
    state.InitialSet.Kind = state.FinalSet.Kind = skHatt;
    state.InitialSet.Fo = 38.25L;
    state.InitialSet.Lo = -0.5L;
    state.FinalSet.Fo = 38.5L;
    state.FinalSet.Lo = -0.25L;
    state.InitialSet.X[1] = 20000;
    state.InitialSet.Y[1] = 20000;
    Convert();
    real phi, lambda, x, y;
    // The first call takes the initial set's origin and the second the final set's; the two differ
    // in both latitude and longitude, so exchanging them would show.
    HattToBessel(phi, lambda, 20000, 20000, 38.25L, -0.5L);
    BesselToHatt(x, y, phi, lambda, 38.5L, -0.25L);
    EXPECT_EQ(state.FinalSet.X[1], x);
    EXPECT_EQ(state.FinalSet.Y[1], y);

    // Same sheet both sides: back within the truncation of the series.
    state.FinalSet.Fo = 38.25L;
    state.FinalSet.Lo = -0.5L;
    Convert();
    // Equal origins do not shorten Hatt to Hatt: steps 4 and 2 still run, and their series leave a
    // small remainder, for which y is allowed more than x.
    EXPECT_NEAR(state.FinalSet.X[1], 20000, 0.0001L);
    EXPECT_NEAR(state.FinalSet.Y[1], 20000, 0.004L);
}

TEST_F(ChainTest, ParametersPassThroughDoublePrecision) {
    Setup(skBessel, skUTM);
    state.FinalSet.Lo = 1.0L / 3.0L;  // not representable in a double
    Convert();
    real e, n, e80, n80;
    BesselToUtm(e, n, 38.3L, 23.4L, 0, static_cast<double>(1.0L / 3.0L));
    BesselToUtm(e80, n80, 38.3L, 23.4L, 0, 1.0L / 3.0L);
    // Guards the check below: if rounding the zone offset to double made no difference to the
    // easting, that check could not tell which of the two values the chain had used. It needs a
    // real wider than double.
    ASSERT_NE(e, e80);
    EXPECT_EQ(state.FinalSet.X[1], e);
}

TEST_F(ChainTest, ArraysAreCheckedBeforeAnythingMoves) {
    Setup(skUTM, skBessel);
    state.InitialSet.Count = 3;  // more than the arrays hold
    SystType shortSource = state.InitialSet;
    // Three points need index 3 and so 4 elements, while this leaves only indices 0 and 1. The
    // call must throw instead of reading past the end.
    shortSource.X.resize(2);
    EXPECT_THROW(converter.ConvertChain(shortSource, state.FinalSet), std::out_of_range);

    // A fresh set has room for no point at all. Unlike a short source, a short target is no error:
    // the chain enlarges it to 4 elements, three points and the unused element 0.
    SystType target;
    target.Kind = skBessel;
    state.InitialSet.Resize(3);
    converter.ConvertChain(state.InitialSet, target);
    EXPECT_EQ(target.X.size(), 4u);
}

}  // namespace
}  // namespace tessaro
