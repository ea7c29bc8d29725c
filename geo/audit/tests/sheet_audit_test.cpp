// The audit's arithmetic on sheets made from the route itself, where the
// effect of one coefficient on the spread and the mean is known.
#include "geo/audit/sheet_audit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tessaro::audit {
namespace {

// Athens-Piraeus: origin 37 45', -0 15' from Athens. The published row puts
// the origin at grid 452996, 4178032; an independent datum shift agrees to
// about 10 m.
TEST(GeometricRoute, PlacesTheAthensSheetOriginNearItsPublishedGridPosition) {
    GeometricRoute route;
    double x = 0, y = 0;
    ASSERT_TRUE(route.ToGrid(37.75, -0.25, 0, 0, x, y));
    EXPECT_NEAR(x, 452996, 15);
    EXPECT_NEAR(y, 4178032, 15);
}

// A sheet whose polynomial is the route's own tangent plane at the origin.
TableSheet TangentSheet(GeometricRoute& route, double fo, double lo) {
    constexpr double h = 100;  // m
    double x0, y0, xe, ye, xn, yn;
    EXPECT_TRUE(route.ToGrid(fo, lo, 0, 0, x0, y0));
    EXPECT_TRUE(route.ToGrid(fo, lo, h, 0, xe, ye));
    EXPECT_TRUE(route.ToGrid(fo, lo, 0, h, xn, yn));
    TableSheet s;
    s.kod = 1;
    s.area = "tangent";
    s.fo = fo;
    s.lo = lo;
    s.a = {x0, (xe - x0) / h, (xn - x0) / h, 0, 0, 0};
    s.b = {y0, (ye - y0) / h, (yn - y0) / h, 0, 0, 0};
    return s;
}

TEST(AuditSheet, TheTangentPlaneOfTheRouteIsSound) {
    GeometricRoute route;
    const SheetAudit a = AuditSheet(TangentSheet(route, 38.25, -1.5), route);
    EXPECT_FALSE(a.routeFailed);
    EXPECT_LT(a.spread, 10.0);
    EXPECT_LT(std::hypot(a.meanDx, a.meanDy), 10.0);
}

struct Change {
    const char* what;
    bool gridX;  // a (grid X) or b (grid Y)
    int term;
    double by;
    double spreadGrowth;  // m, over the 5 x 5 sample
    double meanDx, meanDy;  // m, added to the mean
};

// y runs over +-25 km and x over +-20 km: a coefficient of y that moves by
// 0.01 moves the corner points by 250 m from the mean; one of x by 200 m. A
// constant moves the mean and leaves the spread. x^2 over {-20,-10,0,10,20}
// km has mean 2e8 m^2 and reaches 4e8 at the edges.
const Change kChanges[] = {
    {"a0", true, 0, 1000, 0, 1000, 0},
    {"b0", false, 0, -500, 0, 0, -500},
    {"a2 (y)", true, 2, 0.01, 250, 0, 0},
    {"b1 (x)", false, 1, 0.01, 200, 0, 0},
    {"a3 (x^2)", true, 3, 1e-6, 200, 200, 0},
};

TEST(AuditSheet, OneCoefficientChangedMovesTheSpreadAndTheMeanAsItShould) {
    GeometricRoute route;
    const TableSheet base = TangentSheet(route, 40.25, 0.75);
    const SheetAudit before = AuditSheet(base, route);
    for (const Change& c : kChanges) {
        SCOPED_TRACE(c.what);
        TableSheet s = base;
        (c.gridX ? s.a : s.b)[static_cast<std::size_t>(c.term)] += c.by;
        const SheetAudit after = AuditSheet(s, route);
        EXPECT_NEAR(after.spread, c.spreadGrowth, before.spread + 1e-6);
        EXPECT_NEAR(after.meanDx - before.meanDx, c.meanDx, 1e-6);
        EXPECT_NEAR(after.meanDy - before.meanDy, c.meanDy, 1e-6);
    }
}

TEST(AuditTable, PutsTheWorstFirstAndTakesTheMedian) {
    GeometricRoute route;
    TableSheet sound = TangentSheet(route, 39.25, -0.25);
    TableSheet bad = sound, worse = sound;
    bad.kod = 2;
    bad.a[2] += 0.004;  // 100 m
    worse.kod = 3;
    worse.b[2] += 0.02;  // 500 m
    const auto audits = AuditTable({sound, bad, worse});
    ASSERT_EQ(audits.size(), 3u);
    EXPECT_EQ(audits[0].sheet.kod, 3);
    EXPECT_EQ(audits[1].sheet.kod, 2);
    EXPECT_EQ(audits[2].sheet.kod, 1);
    EXPECT_DOUBLE_EQ(MedianSpread(audits), audits[1].spread);
    EXPECT_DOUBLE_EQ(MedianSpread({audits[0], audits[1]}), (audits[0].spread + audits[1].spread) / 2);
    EXPECT_EQ(MedianSpread({}), 0);
}

}  // namespace
}  // namespace tessaro::audit
