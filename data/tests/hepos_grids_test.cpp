// The shipped HEPOS grids: their record check, the published check point,
// the round trip at every node, and the reader's refusals.
#include "core/hepos_transformation.h"
#include "data/hepos/hepos_grid_files.h"
#include "data/hepos/sha256.h"
#include "data/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace tessaro {
namespace {

// TESSARO_HEPOS_GRIDS is not defined in the code here; it has to come from the build and name the
// folder of the shipped grids.
const std::filesystem::path kShipped = TESSARO_HEPOS_GRIDS;

// The files are read once, at the first call, and the tests share the result. If loading failed,
// each call adds a failure and returns an empty grid, so a test must check Valid() before it takes
// values out of it.
const HeposCorrectionGrid& Shipped() {
    static const HeposGridLoad load = LoadHeposGrids(kShipped);
    if (!load.grid) ADD_FAILURE() << load.problem;
    static const HeposCorrectionGrid grid = load.grid ? *load.grid : HeposCorrectionGrid{};
    return grid;
}

// Binary mode matters: the copies written from this must match the shipped files byte for byte to
// pass the SHA-256 check.
std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Sha256Portable, PublishedVectors) {
    EXPECT_EQ(Sha256HexPortable(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256HexPortable("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // 56 bytes: the length no longer fits the first padding block.
    EXPECT_EQ(Sha256HexPortable("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(HeposGrids, ShippedFilesLoadWithTheirLayout) {
    const HeposCorrectionGrid& g = Shipped();
    EXPECT_EQ(g.rows, 408);
    EXPECT_EQ(g.columns, 422);
    EXPECT_EQ(g.spacing, 2000);
    EXPECT_EQ(g.firstNorthing, 1845619);
    EXPECT_EQ(g.firstEasting, 41600);
    // First value of the first row (south-west corner), last of the last.
    ASSERT_TRUE(g.Valid());
    // The files hold centimetres and the grid metres: -33.20 becomes -0.332. Both sides are long
    // double, so the comparison can be exact.
    EXPECT_EQ(g.east.front(), -33.20L / 100);
    EXPECT_EQ(g.east.back(), 143.45L / 100);
}

TEST(HeposGrids, PublishedCheckToTheMillimetre) {
    real dE, dN;
    // The point lies at column (566446.108 - 41600) / 2000 = 262.42 and a little below row 342, so
    // no single node holds the answer.
    ASSERT_TRUE(Shipped().Correction(566446.108L, 2529618.096L, dE, dN));
    EXPECT_NEAR(static_cast<double>(dE), -0.122, 0.0005);
    EXPECT_NEAR(static_cast<double>(dN), -0.184, 0.0005);
}

TEST(HeposGrids, RoundTripAtEveryInnerNodeWithinATenthOfAMillimetre) {
    const HeposCorrectionGrid& g = Shipped();
    ASSERT_TRUE(g.Valid());
    // The worst deviation and the most rounds are collected over all nodes and judged once after
    // the loops, instead of reporting each node.
    int worstRounds = 0;
    double worst = 0;
    // The outermost ring is left out: the way back may start just outside.
    for (int r = 1; r + 1 < g.rows; ++r) {
        for (int c = 1; c + 1 < g.columns; ++c) {
            const real e = g.firstEasting + g.spacing * c;
            const real n = g.firstNorthing + g.spacing * r;
            real x, y, be, bn;
            ASSERT_TRUE(Tm07ToEgsa(g, e, n, 0, x, y)) << e << " " << n;
            ASSERT_TRUE(EgsaToTm07(g, x, y, 0, be, bn)) << e << " " << n;
            worst = std::max({worst, static_cast<double>(std::fabs(be - e)), static_cast<double>(std::fabs(bn - n))});
            // Must come directly after EgsaToTm07, as it tells the rounds of the latest inverse
            // only.
            worstRounds = std::max(worstRounds, LastHeposInverseRounds());
        }
    }
    // In metres, thus a tenth of a millimetre.
    EXPECT_LT(worst, 1e-4);
    EXPECT_LE(worstRounds, 5);
}

TEST(HeposGrids, NoResultOutsideTheGrids) {
    const HeposCorrectionGrid& g = Shipped();
    real x = 1, y = 1;
    // 422 columns span 421 intervals: 41600 + 2000 * 421 = 883600.
    const real last = g.firstEasting + g.spacing * (g.columns - 1);
    // The first three points miss the west, east and south edges by 0.1 m. The fourth is north of
    // the last row, 1845619 + 2000 * 407 = 2659619, and the fifth is outside in both directions.
    for (auto [e, n] : {std::pair<real, real>{41599.9L, 2200000}, {last + 0.1L, 2200000}, {500000, 1845618.9L},
                        {500000, 2700000}, {5000000, 0}}) {
        EXPECT_FALSE(Tm07ToEgsa(g, e, n, 0, x, y)) << e << " " << n;
    }
    // A grid position whose TM07 position is outside (west of Corfu, at sea).
    real e, n;
    EXPECT_FALSE(EgsaToTm07(g, 20000, 4400000, 0, e, n));
}

TEST(HeposGrids, MissingOrDamagedFilesGiveNoGridAndSaySo) {
    testing::TempFolder folder;
    const std::string east = Bytes(kShipped / kHeposEastFile);
    const std::string north = Bytes(kShipped / kHeposNorthFile);

    HeposGridLoad load = LoadHeposGrids(folder.Path());
    EXPECT_FALSE(load.grid);
    EXPECT_NE(load.problem.find((folder / kHeposEastFile).string()), std::string::npos) << load.problem;

    // The east file is now intact, so the next refusal can only be due to the north file.
    folder.Write(kHeposEastFile, east);
    std::string damaged = north;
    // Swaps one character for a digit that surely differs from it. The length stays the same and
    // the text may still read as numbers, which leaves the checksum to notice the change.
    damaged[damaged.size() / 2] = damaged[damaged.size() / 2] == '1' ? '2' : '1';
    folder.Write(kHeposNorthFile, damaged);
    load = LoadHeposGrids(folder.Path());
    EXPECT_FALSE(load.grid);
    EXPECT_NE(load.problem.find("SHA-256"), std::string::npos) << load.problem;
    EXPECT_NE(load.problem.find((folder / kHeposNorthFile).string()), std::string::npos) << load.problem;

    // With the intact bytes back the same folder loads, so the changed character alone caused the
    // refusal.
    folder.Write(kHeposNorthFile, north);
    load = LoadHeposGrids(folder.Path());
    EXPECT_TRUE(load.grid) << load.problem;
}

TEST(HeposGrids, ReaderRefusesTextThatIsNotAGrid) {
    // The text has five header numbers, here 2, 2, the spacing and two origin values, and then
    // exactly rows times columns values with decimal points. The bad cases each break one part of
    // this.
    const struct {
        const char* what;
        const char* text;
        bool ok;
    } cases[] = {
        {"a 2 x 2 grid", "2\r\n2\r\n2000.00\r\n100.000\r\n200.000\r\n1.00 2.00\r\n-3.50 4.25", true},
        {"a value short", "2\r\n2\r\n2000.00\r\n100.000\r\n200.000\r\n1.00 2.00\r\n-3.50", false},
        {"a value too many", "2\r\n2\r\n2000.00\r\n100.000\r\n200.000\r\n1.00 2.00\r\n-3.50 4.25 5", false},
        {"a comma", "2\r\n2\r\n2000.00\r\n100.000\r\n200.000\r\n1,00 2.00\r\n-3.50 4.25", false},
        {"no header", "1.00 2.00", false},
    };
    for (const auto& c : cases) {
        HeposCorrectionGrid g;
        std::string problem;
        EXPECT_EQ(ParseHeposGridText(c.text, g, false, problem), c.ok) << c.what << ": " << problem;
        // Values are stored row after row, so index 2 is the first of the second row: -3.50 cm, or
        // -0.035 m.
        if (c.ok) EXPECT_EQ(g.east[2], -0.035L);
    }
}

}  // namespace
}  // namespace tessaro
