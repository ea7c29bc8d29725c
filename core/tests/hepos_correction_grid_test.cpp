// Bilinear interpolation in the correction grids, the refusal outside them,
// and the iterated inverse on a small grid whose correction varies.
#include "core/hepos_correction_grid.h"
#include "core/hepos_transformation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tessaro {
namespace {

// 3 x 4 nodes every 2 km from (100 000, 2 000 000); dE = column + 10 row
// (cm), dN = -dE: a plane, so bilinear interpolation is exact on it.
HeposCorrectionGrid SmallGrid() {
    HeposCorrectionGrid g;
    g.rows = 3;
    g.columns = 4;
    g.spacing = 2000;
    g.firstNorthing = 2000000;
    g.firstEasting = 100000;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Nodes are stored row by row from the south-west corner, each row running west to
            // east, so node (r, c) is at index r * 4 + c. The last one, r = 2 and c = 3, holds 23
            // cm.
            g.east.push_back((c + 10.0L * r) / 100);
            g.north.push_back(-(c + 10.0L * r) / 100);
        }
    }
    return g;
}

TEST(HeposCorrectionGrid, InterpolatesInsideAndRefusesOutside) {
    const HeposCorrectionGrid g = SmallGrid();
    const real nan = std::numeric_limits<real>::quiet_NaN();
    // Expected values follow from the plane: (103000, 2001000) is column 1.5, row 0.5, so 1.5 + 5
    // = 6.5 cm. The outer edges belong to the grid, although no further column or row lies beyond
    // them.
    const struct {
        const char* what;
        real e, n;
        bool inside;
        real dE;  // metres
    } cases[] = {
        {"first node", 100000, 2000000, true, 0},
        {"last node (north-east corner)", 106000, 2004000, true, 0.23L},
        {"middle of a cell", 103000, 2001000, true, 0.065L},
        {"on the east edge", 106000, 2003000, true, 0.18L},
        {"a millimetre west of the grid", 99999.999L, 2001000, false, 0},
        {"a millimetre north of the grid", 101000, 2004000.001L, false, 0},
        {"far outside", -500000, 0, false, 0},
        {"not a number", nan, 2001000, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        real dE = -7, dN = -7;
        ASSERT_EQ(g.Correction(c.e, c.n, dE, dN), c.inside);
        // The zero in a refused row is only a filler; nothing is checked about the outputs after a
        // refusal.
        if (!c.inside) continue;
        EXPECT_NEAR(static_cast<double>(dE), static_cast<double>(c.dE), 1e-12);
        EXPECT_NEAR(static_cast<double>(dN), -static_cast<double>(c.dE), 1e-12);
    }
    HeposCorrectionGrid broken = g;
    // The point needs nodes 1, 2, 5 and 6, while the value removed is number 11. The refusal
    // therefore has to come from comparing the array's size with rows * columns.
    broken.north.pop_back();
    real dE, dN;
    EXPECT_FALSE(broken.Correction(103000, 2001000, dE, dN));
}

TEST(HeposTransformation, InverseGivesBackTheForwardInputAndRefusesOutside) {
    const HeposCorrectionGrid g = SmallGrid();
    // Starts and steps are chosen so that no sample falls on a node line, which makes the
    // correction differ from point to point.
    for (real e = 100200; e < 106000; e += 700) {
        for (real n = 2000100; n < 2004000; n += 900) {
            for (real h : {0.0L, 1500.0L}) {
                real x, y, back_e, back_n;
                ASSERT_TRUE(Tm07ToEgsa(g, e, n, h, x, y));
                ASSERT_TRUE(EgsaToTm07(g, x, y, h, back_e, back_n));
                EXPECT_NEAR(static_cast<double>(back_e), static_cast<double>(e), 1e-6);
                EXPECT_NEAR(static_cast<double>(back_n), static_cast<double>(n), 1e-6);
                // The count describes the latest inverse, so it is read before the next one runs.
                EXPECT_LE(LastHeposInverseRounds(), 4);
            }
        }
    }
    real x, y;
    EXPECT_FALSE(Tm07ToEgsa(g, 99000, 2001000, 0, x, y));
    // A grid point whose TM07 position lies outside the grids.
    Tm07ToEgsaWithoutCorrection(110000, 2001000, 0, x, y);
    // The -1 shows that a refused inverse leaves the easting as it was.
    real e = -1, n = -1;
    EXPECT_FALSE(EgsaToTm07(g, x, y, 0, e, n));
    EXPECT_EQ(e, -1);
    EXPECT_FALSE(EgsaToTm07(HeposCorrectionGrid{}, 500000, 4200000, 0, e, n));
}

}  // namespace
}  // namespace tessaro
