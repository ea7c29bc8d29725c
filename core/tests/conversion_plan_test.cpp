// The one preparation of a conversion every front end asks for: what a chain
// needs, the sheets it fetches (and the ones it leaves alone), the HEPOS
// grids asked for only when met, and one thread for a datum shift.
#include "core/conversion_plan.h"
#include "core/system_kind.h"
#include "core/testing/scripted_prompter.h"
#include "core/tests/fake_sheet_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaro {
namespace {

// The three flags are what the chain from one kind to the other must report: sheet polynomial,
// datum shift, HEPOS grid.
struct NeedsCase {
    int from, to;
    bool polynomial, datum, hepos;
};

TEST(ChainNeeds, FollowTheStepsOfThePair) {
    // The needs add up along the chain: skEgsa to skWgs84 takes a datum shift and skUTM to skEgsa
    // a polynomial, so skWgs84 to skUTM expects both.
    const NeedsCase cases[] = {
        {skUTM, skBessel, false, false, false}, {skUTM, skEgsa, true, false, false},
        {skEgsa, skHatt, true, false, false},   {skEgsa, skWgs84, false, true, false},
        {skWgs84, skUTM, true, true, false},    {skTm07, skEgsa, false, false, true},
        {skTm07, skHtrs07, false, false, false}, {skHtrs07, skHatt, true, false, true},
        {skWgs84, skTm07, false, true, true},
    };
    for (const NeedsCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        // The needs are read from the planned chain alone; no sheet source, grid or prompter takes
        // part.
        const ChainNeeds needs = NeedsOf(PlanChain(c.from, c.to));
        EXPECT_EQ(needs.sheetPolynomial, c.polynomial);
        EXPECT_EQ(needs.datumShift, c.datum);
        EXPECT_EQ(needs.heposGrid, c.hepos);
    }
}

// Refuses every point and leaves the outputs untouched. Plans with a datum shift are still
// expected below, so preparing one must not depend on a point being shifted.
class NoShift : public GridDatumShift {
public:
    bool GridToWgs84(real, real, real&, real&) const override { return false; }
    bool Wgs84ToGrid(real, real, real&, real&) const override { return false; }
};

class Preparation : public ::testing::Test {
protected:
    testing::ScriptedPrompter prompter;
    testing::FakeSheetSource sheets;
    NoShift shift;
    int heposAsked = 0;
    // Holds the addresses of the fixture's own members, and the callback counts through this.
    // Returning null is deliberate: pairs that ask for the HEPOS grid must still get a plan
    // without one.
    ConversionSources sources{&sheets, &shift, [this]() -> const HeposCorrectionGrid* {
                                  ++heposAsked;
                                  return nullptr;
                              }};

    // The only sheet in the table, so any other code, such as 9 below, is a miss.
    void SetUp() override { sheets.sheets[7] = testing::FakeSheetSource::Identity(); }

    // Kinds are narrowed to the 8-bit field of the state. Lo is zeroed on both sides, and whatever
    // is not set here keeps its default.
    static ConversionState Pair(int from, std::int32_t fromSheet, int to, std::int32_t toSheet) {
        ConversionState state;
        state.InitialSet.Kind = static_cast<std::int8_t>(from);
        state.InitialSet.Kod = fromSheet;
        state.FinalSet.Kind = static_cast<std::int8_t>(to);
        state.FinalSet.Kod = toSheet;
        state.InitialSet.Lo = state.FinalSet.Lo = 0;
        return state;
    }
};

TEST_F(Preparation, FetchesTheSheetsTheChainMeetsAndNoOthers) {
    struct Case {
        int from;
        std::int32_t fromSheet;
        int to;
        std::int32_t toSheet;
        std::vector<std::int32_t> lookups;
    };
    const Case cases[] = {
        // The prepared steps look the polynomial's sheet up once more.
        {skUTM, 0, skEgsa, 7, {7, 7}},     // a named grid sheet
        {skEgsa, 7, skWgs84, 0, {7}},      // the grid's sheet even without a polynomial
        {skWgs84, 7, skEgsa, 0, {}},       // WGS84's sheet: not needed for the grid...
        {skWgs84, 7, skUTM, 0, {7, 7}},    // ...only through the polynomial
        {skTm07, 7, skHtrs07, 0, {}},      // no grid step: no sheet
        {skUTM, 0, skBessel, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        // The source is shared by all rows, and the comparison below covers order and repeats, so
        // lookups left from the previous row would fail this one.
        sheets.lookups.clear();
        ConversionState state = Pair(c.from, c.fromSheet, c.to, c.toSheet);
        // Runs before the preparation and on the same source, so the expected list covers the
        // lookups of both calls.
        ASSERT_TRUE(CheckConversion(state, sources, prompter));
        const std::optional<ConversionPlan> plan = PrepareConversion(state, sources, prompter);
        ASSERT_TRUE(plan.has_value());
        EXPECT_EQ(sheets.lookups, c.lookups);
        EXPECT_TRUE(prompter.shown.empty());
    }
}

TEST_F(Preparation, ASheetNotInTheTableGivesNoPlan) {
    // Prepared without the check first, so the single prompt has to come from the preparation
    // itself.
    ConversionState state = Pair(skUTM, 0, skEgsa, 9);
    EXPECT_FALSE(PrepareConversion(state, sources, prompter).has_value());
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].buttons, ButtonSet::Cancel);
}

TEST_F(Preparation, RefusedPairsAreToldByThePreCheck) {
    // Sheet 7 is in the table on both sides, so the refusal comes from the pair and not from a
    // missing sheet.
    ConversionState grids = Pair(skEgsa, 7, skEgsa, 7);
    EXPECT_FALSE(CheckConversion(grids, sources, prompter));
    ConversionState noProj = Pair(skEgsa, 7, skWgs84, 0);
    // The sheets are there but the datum shift is null, which is enough to refuse a pair that
    // leads to skWgs84.
    const ConversionSources withoutProj{&sheets, nullptr, nullptr};
    EXPECT_FALSE(CheckConversion(noProj, withoutProj, prompter));
    // Both refusals went to the same prompter, so the texts are compared in the order of the
    // calls.
    EXPECT_EQ(prompter.Texts(), (std::vector<std::string>{chain_messages::kEgsaToEgsa, chain_messages::kNoWgs84}));
}

TEST_F(Preparation, GridsAreAskedForOnlyWhenMetAndADatumShiftRunsOnOneThread) {
    struct Case {
        int from, to;
        int heposAsked;
        unsigned threadsOfEight;
    };
    // Eight threads are offered to each plan. skWgs84 to skTm07 meets both rules at once: the grid
    // is asked for once and the eight threads drop to one.
    const Case cases[] = {
        {skTm07, skEgsa, 1, 8u},
        {skTm07, skHtrs07, 0, 8u},
        {skEgsa, skWgs84, 0, 1u},
        {skWgs84, skTm07, 1, 1u},
        {skUTM, skHatt, 0, 8u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        heposAsked = 0;
        ConversionState state = Pair(c.from, 0, c.to, 0);
        const std::optional<ConversionPlan> plan = PrepareConversion(state, sources, prompter);
        // Must be an ASSERT: the plan is dereferenced below, and an empty optional has no value to
        // read.
        ASSERT_TRUE(plan.has_value());
        EXPECT_EQ(heposAsked, c.heposAsked);
        EXPECT_EQ(plan->Threads(8), c.threadsOfEight);
    }
}

}  // namespace
}  // namespace tessaro
