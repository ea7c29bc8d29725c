// The datum shift against PROJ's own cs2cs on the same points: a lattice over
// the grid's extent of Greece, both directions.
#include "geo/proj_grid_datum_shift.h"
#include "geo/testing/cs2cs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace tessaro::geo {
namespace {

using cs2cs_test::Cs2cs;
using cs2cs_test::Pair;

// 60 x 50 points from Corfu to Rhodes and from Crete to Evros, in grid metres.
std::vector<Pair> GridLattice() {
    std::vector<Pair> points;
    for (int i = 0; i < 60; ++i) {
        for (int j = 0; j < 50; ++j) {
            points.push_back({100000.0 + i * 13000.123, 3850000.0 + j * 16000.456});
        }
    }
    return points;
}

class DatumShiftTest : public testing::Test {
protected:
    ProjGridDatumShift shift;
};

TEST_F(DatumShiftTest, UsesTheStandardThreeParameterTransformationOfTheGrid) {
    EXPECT_NE(shift.OperationName().find("GGRS87 to WGS 84 (1)"), std::string::npos) << shift.OperationName();
}

TEST_F(DatumShiftTest, GridToWgs84AgreesWithCs2csOnThousandsOfPoints) {
    const std::vector<Pair> grid = GridLattice();
    const std::vector<Pair> reference = Cs2cs("EPSG:2100", "EPSG:4326", grid);
    ASSERT_EQ(reference.size(), grid.size());
    for (std::size_t k = 0; k < grid.size(); ++k) {
        real lat = 0, lon = 0;
        ASSERT_TRUE(shift.GridToWgs84(grid[k].a, grid[k].b, lat, lon));
        EXPECT_NEAR(static_cast<double>(lat), reference[k].a, 1e-9) << grid[k].a << ' ' << grid[k].b;
        EXPECT_NEAR(static_cast<double>(lon), reference[k].b, 1e-9) << grid[k].a << ' ' << grid[k].b;
    }
}

TEST_F(DatumShiftTest, Wgs84ToGridAgreesWithCs2csAndReturnsThePointItCameFrom) {
    const std::vector<Pair> grid = GridLattice();
    const std::vector<Pair> wgs = Cs2cs("EPSG:2100", "EPSG:4326", grid);
    const std::vector<Pair> back = Cs2cs("EPSG:4326", "EPSG:2100", wgs);
    ASSERT_EQ(back.size(), grid.size());
    for (std::size_t k = 0; k < grid.size(); ++k) {
        real x = 0, y = 0;
        ASSERT_TRUE(shift.Wgs84ToGrid(wgs[k].a, wgs[k].b, x, y));
        EXPECT_NEAR(static_cast<double>(x), back[k].a, 1e-6);
        EXPECT_NEAR(static_cast<double>(y), back[k].b, 1e-6);
        // PROJ runs both ways at height 0 and drops the height the shift
        // produces, so the way back starts some metres off the point the way
        // out ended at: up to 2.7 mm horizontally over Greece, PROJ's own
        // behaviour (cs2cs does the same, checked above to a micrometre).
        EXPECT_NEAR(static_cast<double>(x), grid[k].a, 3e-3);
        EXPECT_NEAR(static_cast<double>(y), grid[k].b, 3e-3);
    }
}

TEST_F(DatumShiftTest, ValuesThatAreNotNumbersHaveNoResult) {
    const real nan = std::numeric_limits<real>::quiet_NaN();
    real a = 0, b = 0;
    EXPECT_FALSE(shift.GridToWgs84(nan, 4205000, a, b));
    EXPECT_FALSE(shift.Wgs84ToGrid(38, std::numeric_limits<real>::infinity(), a, b));
}

// PROJ wraps a northing far beyond the pole round to a plausible latitude;
// such a point has no result, while points far out but genuine keep theirs.
TEST_F(DatumShiftTest, AGridPointThatWrapsRoundHasNoResult) {
    struct Case {
        double x, y;
        bool result;
    };
    for (const Case c : {Case{452996, 41780320, false}, Case{452996, -41780320, false},
                         Case{452996, 10100000, true}, Case{5000000, 4178032, true}, Case{452996, 4178032, true}}) {
        real lat = 0, lon = 0;
        EXPECT_EQ(shift.GridToWgs84(c.x, c.y, lat, lon), c.result) << c.x << " " << c.y;
    }
}

}  // namespace
}  // namespace tessaro::geo
