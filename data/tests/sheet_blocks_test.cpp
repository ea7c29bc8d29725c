// Blocks of the sheet origins, and the sheets suggested for a set of points.
#include "core/bessel_constants.h"
#include "core/hatt_projection.h"
#include "core/system_kind.h"
#include "core/tm3_projection.h"
#include "data/table/sheet_blocks.h"
#include "data/table/sheet_suggestion.h"
#include "data/testing/printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tessaro {
namespace {

using bessel::kAthens;

// Builds a table row with just enough filled in for these tests. The texts f and l are what
// RowOrigin reads, in the form "38o 15" and "-1o 30".
CoefRow Row(std::int32_t kod, std::string area, std::string f, std::string l) {
    CoefRow r;
    r.kod = kod;
    r.periox = std::move(area);
    r.f = std::move(f);
    r.l = std::move(l);
    r.a[1] = 1;
    r.b[2] = 1;
    return r;
}

// Origins are in whole minutes, the longitude counted from Athens: "38o 15" is 38 * 60 + 15 = 2295
// and "-1o 30" is -90. The sign has to be taken from the text, because the number -0 is just 0 and
// "-0o 15" would come out as 15 east. Texts whose digits are not in their columns give no origin,
// as "3o 15" with one digit of degrees.
TEST(RowOrigin, ReadsTheFixedColumnsWithTheSignOfAZeroDegreeLongitude) {
    const struct {
        const char* f;
        const char* l;
        std::optional<SheetOrigin> origin;
    } cases[] = {
        {"38o 15", "-1o 30", SheetOrigin{38 * 60 + 15, -90}},
        {"37o 45", "-0o 15", SheetOrigin{37 * 60 + 45, -15}},
        {"37o 45", "+0o 15", SheetOrigin{37 * 60 + 45, 15}},
        {"40o 45", "05o 45", SheetOrigin{40 * 60 + 45, 5 * 60 + 45}},  // '0' as the sign of an eastern one
        {"3o 15", "+1o 15", std::nullopt},
        {"38o 15", "+xo 15", std::nullopt},
        {"38o 15", "+1o 1", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.f) + " / " + c.l);
        EXPECT_EQ(RowOrigin(Row(1, "x", c.f, c.l)), c.origin);
    }
}

// Blocks are 30 minutes wide with the origin in the middle, at 15 or 45 minutes. Latitude 37.8 is
// 2268 minutes, in the block from 2250 to 2280 with origin 2265. West of Athens the division must
// round down, not toward zero: -0.1 degrees is -6 minutes and belongs to -30..0, origin -15. A
// point on an edge goes to the north or east block, so each point has one block.
TEST(BlockOfPoint, TakesTheThirtyMinuteBlockAroundTheOrigins) {
    const real nan = std::numeric_limits<real>::quiet_NaN();
    const struct {
        const char* what;
        real phi, lambda;
        std::optional<SheetOrigin> block;
    } cases[] = {
        {"inside", 37.8L, kAthens - 0.1L, SheetOrigin{37 * 60 + 45, -15}},
        {"at an origin", 38.25L, kAthens - 1.75L, SheetOrigin{38 * 60 + 15, -105}},
        {"on a meridian edge: east", 38.25L, kAthens - 1.5L, SheetOrigin{38 * 60 + 15, -75}},
        {"on a parallel edge: north", 38.0L, kAthens - 0.1L, SheetOrigin{38 * 60 + 15, -15}},
        {"on the Athens meridian: east", 37.8L, kAthens, SheetOrigin{37 * 60 + 45, 15}},
        {"just west of it", 37.8L, kAthens - 1e-9L, SheetOrigin{37 * 60 + 45, -15}},
        {"far east", 36.2L, kAthens + 5.9L, SheetOrigin{36 * 60 + 15, 5 * 60 + 45}},
        {"no latitude", nan, kAthens, std::nullopt},
        {"no longitude", 38, std::numeric_limits<real>::infinity(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BlockOfPoint(c.phi, c.lambda), c.block);
    }
}

// -15 minutes is zero whole degrees, which carry no sign, so the minus has to be written
// separately or the sheet would appear east of Athens.
TEST(OriginText, WritesDegreesAndMinutesWithTheLongitudesSign) {
    EXPECT_EQ(OriginText({37 * 60 + 45, -15}), "37o 45΄ / -0o 15΄");
    EXPECT_EQ(OriginText({40 * 60 + 45, 5 * 60 + 45}), "40o 45΄ / +5o 45΄");
}

// Three sheets about 37 45' / -0 15', one about 38 15' / -0 15'.
class SuggestSheetsTest : public ::testing::Test {
protected:
    // The codes are added out of order, so a result in code order cannot come from the order of
    // the table. Row 50 differs from the first group in the sign of its longitude alone.
    void SetUp() override {
        table.AddRow(Row(30, "Γ", "37o 45", "-0o 15"));
        table.AddRow(Row(10, "Α", "37o 45", "-0o 15"));
        table.AddRow(Row(40, "Δ", "38o 15", "-0o 15"));
        table.AddRow(Row(20, "Β", "37o 45", "-0o 15"));
        table.AddRow(Row(50, "Ε", "37o 45", "+0o 15"));
    }
    static SystType Bessel(std::initializer_list<std::pair<real, real>> points) {
        SystType s;
        s.Kind = skBessel;
        s.Resize(static_cast<std::int32_t>(points.size()));
        std::size_t i = 1;
        for (const auto& [phi, lambda] : points) {
            // The coordinates of a SystType are counted from 1, so i starts at 1 and moves on
            // after both values of a point are stored.
            s.X[i] = phi;
            s.Y[i++] = lambda;
        }
        return s;
    }
    static std::vector<std::int32_t> Codes(const std::vector<const CoefRow*>& rows) {
        std::vector<std::int32_t> codes;
        for (const CoefRow* r : rows) codes.push_back(r->kod);
        return codes;
    }
    CoefTable table;
};

// The points differ but share a block: 37.6 degrees is 2256 minutes and -0.4 is -24, which gives
// 2265 and -15 as for the first point.
TEST_F(SuggestSheetsTest, OneBlockGivesItsSheetsInCodeOrder) {
    const auto s = SuggestSheets(table, Bessel({{37.8L, kAthens - 0.1L}, {37.6L, kAthens - 0.4L}}));
    ASSERT_EQ(s.blocks.size(), 1u);
    EXPECT_FALSE(s.Spread());
    EXPECT_EQ(s.blocks[0].points, 2);
    EXPECT_EQ(Codes(s.Sheets()), (std::vector<std::int32_t>{10, 20, 30}));
}

// Two points fall about 38o 15΄, one about 37o 45΄ and one where the table has no sheet. That last
// block is still listed, with its empty sheets, so no point disappears from the result.
TEST_F(SuggestSheetsTest, SpreadPointsGiveTheBlockWithMostPointsFirst) {
    const auto s = SuggestSheets(table, Bessel({{38.3L, kAthens - 0.1L},
                                                {37.8L, kAthens - 0.1L},
                                                {38.1L, kAthens - 0.2L},
                                                {34.3L, kAthens - 3.5L}}));  // a block without sheets
    ASSERT_EQ(s.blocks.size(), 3u);
    EXPECT_TRUE(s.Spread());
    EXPECT_EQ(s.blocks[0].origin, (SheetOrigin{38 * 60 + 15, -15}));
    EXPECT_EQ(s.blocks[0].points, 2);
    EXPECT_EQ(s.blocks[1].origin, (SheetOrigin{37 * 60 + 45, -15}));
    EXPECT_TRUE(s.blocks[2].sheets.empty());
    // Code order holds within a block, not across blocks: 40 comes first because its block has
    // more points.
    EXPECT_EQ(Codes(s.Sheets()), (std::vector<std::int32_t>{40, 10, 20, 30}));
}

// The same point in each system the chain takes to Bessel.
TEST_F(SuggestSheetsTest, PointsInUtmOrHattArePlacedThroughTheChain) {
    // The point lies 6 minutes or more from every edge of its block, so the small rounding of
    // projecting and converting back cannot move it into a neighbour.
    const real phi = 37.8L, lambda = bessel::kAthens + 0.1L;  // the block of sheet 50
    SystType utm, hatt;
    utm.Kind = skUTM;
    utm.Lo = 0;
    utm.Resize(1);
    BesselToUtm(utm.X[1], utm.Y[1], phi, lambda, 0, 0);
    hatt.Kind = skHatt;
    hatt.Fo = 38.25L;  // the origin of another block: the point lies outside its sheet
    hatt.Lo = -0.25L;
    hatt.Resize(1);
    BesselToHatt(hatt.X[1], hatt.Y[1], phi, lambda, hatt.Fo, hatt.Lo);
    for (const SystType* set : {&utm, &hatt}) {
        SCOPED_TRACE(int(set->Kind));
        const auto s = SuggestSheets(table, *set);
        EXPECT_TRUE(s.reachesBessel);
        EXPECT_EQ(Codes(s.Sheets()), (std::vector<std::int32_t>{50}));
    }
}

// A set without a system cannot be converted, so its point is counted as unplaced. A single bad
// point is counted too, but must not keep the others from being placed.
TEST_F(SuggestSheetsTest, NothingForASetWithoutASystemOrWithoutPoints) {
    SystType none = Bessel({{37.8L, kAthens}});
    none.Kind = skNone;
    const auto refused = SuggestSheets(table, none);
    EXPECT_FALSE(refused.reachesBessel);
    EXPECT_EQ(refused.unplaced, 1);
    EXPECT_TRUE(refused.blocks.empty());

    SystType empty = Bessel({});
    // Set by hand, so that the set is empty whatever Resize(0) leaves in Count.
    empty.Count = 0;
    EXPECT_TRUE(SuggestSheets(table, empty).blocks.empty());

    // The good point lies exactly on the Athens meridian, which belongs to the east block, hence
    // sheet 50.
    const auto nan = SuggestSheets(table, Bessel({{std::numeric_limits<real>::quiet_NaN(), kAthens}, {37.8L, kAthens}}));
    EXPECT_EQ(nan.unplaced, 1);
    EXPECT_EQ(Codes(nan.Sheets()), (std::vector<std::int32_t>{50}));
}

}  // namespace
}  // namespace tessaro
