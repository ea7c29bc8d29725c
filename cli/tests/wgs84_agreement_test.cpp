// WGS84 through tessaro-cli against PROJ's own cs2cs (EPSG:2100 <-> EPSG:4326)
// on the same points: thousands of grid points over Greece both ways, and the
// way through a sheet's polynomial from and to Hatt coordinates.
#include "geo/testing/cs2cs.h"
#include "cli/sheet_table.h"
#include "cli_runner.h"
#include "core/egsa_to_hatt.h"
#include "core/hatt_to_egsa.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <unistd.h>

namespace tessaro::cli {
namespace {

using testing::RunWith;

using cs2cs_test::Cs2cs;
using cs2cs_test::Pair;

std::string Lines(const std::vector<Pair>& points) {
    std::ostringstream s;
    s.precision(17);
    for (const Pair& p : points) s << p.a << ' ' << p.b << '\n';
    return s.str();
}

// "N X Y" lines of tessaro-cli's output.
std::vector<Pair> Values(const std::string& out) {
    std::vector<Pair> v;
    std::istringstream s(out);
    std::string line;
    while (std::getline(s, line)) {
        std::istringstream l(line);
        int n;
        Pair p{};
        l >> n >> p.a >> p.b;
        v.push_back(p);
    }
    return v;
}

// The Piraeus sheet (code 86, origin 37°45', -0°15' from Athens) with its
// published polynomial.
class PiraeusSheet : public CliSheetTable, public SheetCoefficientSource {
public:
    static SheetCoefficients Polynomial() {
        SheetCoefficients k;
        k.a = {452996.01L, 0.9996362L, 0.0057472L, -7.0e-11L, -1.1e-10L, -2.8e-10L};
        k.b = {4178032.26L, -0.0057297L, 0.9996069L, -5.0e-11L, 8.0e-10L, -8.7e-10L};
        return k;
    }
    bool FindSheet(const std::string& text, SystType& set, Prompter& prompter) override {
        if (text != "86") {
            prompter.ShowMessage("no sheet " + text, IconKind::Warning, ButtonSet::Cancel);
            return false;
        }
        set.Fo = 37.75L;
        set.Lo = -0.25L;
        set.Kod = 86;
        set.Periox = "Αθήναι-Πειραιεύς";
        return true;
    }
    SheetCoefficientSource& Coefficients() override { return *this; }
    bool LocateSheetByCode(std::int32_t code, SheetCoefficients& out) override {
        if (code != 86) return false;
        out = Polynomial();
        return true;
    }
};

SheetTableOpener Piraeus() {
    return [](std::ostream&) { return std::make_unique<PiraeusSheet>(); };
}

// 60 x 50 grid points from Corfu to Rhodes and from Crete to Evros.
std::vector<Pair> GridLattice() {
    std::vector<Pair> points;
    for (int i = 0; i < 60; ++i)
        for (int j = 0; j < 50; ++j) points.push_back({100000.0 + i * 13000.123, 3850000.0 + j * 16000.456});
    return points;
}

TEST(Wgs84AgainstCs2cs, TheGridToWgs84AndBackOnThreeThousandPoints) {
    const std::vector<Pair> grid = GridLattice();
    const auto there = RunWith({"convert", "--from", "EGSA", "86", "--to", "WGS84", "--angles", "decimal",
                                "--decimals", "12"},
                               Lines(grid), Piraeus());
    ASSERT_EQ(there.code, 0) << there.err;
    const std::vector<Pair> wgs = Values(there.out);
    const std::vector<Pair> ref = Cs2cs("EPSG:2100", "EPSG:4326", grid);
    ASSERT_EQ(wgs.size(), grid.size());
    ASSERT_EQ(ref.size(), grid.size());
    for (std::size_t k = 0; k < grid.size(); ++k) {
        ASSERT_NEAR(wgs[k].a, ref[k].a, 1e-9) << grid[k].a << ' ' << grid[k].b;
        ASSERT_NEAR(wgs[k].b, ref[k].b, 1e-9) << grid[k].a << ' ' << grid[k].b;
    }

    // Back: WGS84 (no sheet needed) to the grid, in metres; 1e-9 degree is
    // about 0.1 mm.
    const auto back = RunWith({"convert", "--from", "WGS84", "--to", "EGSA", "86", "--decimals", "6"}, Lines(ref),
                              Piraeus());
    ASSERT_EQ(back.code, 0) << back.err;
    const std::vector<Pair> metres = Values(back.out);
    const std::vector<Pair> refBack = Cs2cs("EPSG:4326", "EPSG:2100", ref);
    ASSERT_EQ(metres.size(), ref.size());
    ASSERT_EQ(refBack.size(), ref.size());
    for (std::size_t k = 0; k < ref.size(); ++k) {
        ASSERT_NEAR(metres[k].a, refBack[k].a, 1e-4) << ref[k].a << ' ' << ref[k].b;
        ASSERT_NEAR(metres[k].b, refBack[k].b, 1e-4) << ref[k].a << ' ' << ref[k].b;
    }
}

TEST(Wgs84AgainstCs2cs, HattOfASheetToWgs84AndBackThroughItsPolynomial) {
    std::vector<Pair> hatt, grid;
    for (int i = -10; i <= 10; ++i) {
        for (int j = -10; j <= 10; ++j) {
            const Pair h{i * 2500.25, j * 2500.75};
            real gx, gy;
            ApplySheetPolynomial(PiraeusSheet::Polynomial(), h.a, h.b, gx, gy);
            hatt.push_back(h);
            grid.push_back({static_cast<double>(gx), static_cast<double>(gy)});
        }
    }
    const auto there = RunWith({"convert", "--from", "HATT", "37", "45", "-0", "15", "--to", "WGS84", "86",
                                "--angles", "decimal", "--decimals", "12"},
                               Lines(hatt), Piraeus());
    ASSERT_EQ(there.code, 0) << there.err;
    const std::vector<Pair> wgs = Values(there.out);
    const std::vector<Pair> ref = Cs2cs("EPSG:2100", "EPSG:4326", grid);
    ASSERT_EQ(wgs.size(), hatt.size());
    ASSERT_EQ(ref.size(), hatt.size());
    for (std::size_t k = 0; k < hatt.size(); ++k) {
        ASSERT_NEAR(wgs[k].a, ref[k].a, 1e-9) << hatt[k].a << ' ' << hatt[k].b;
        ASSERT_NEAR(wgs[k].b, ref[k].b, 1e-9) << hatt[k].a << ' ' << hatt[k].b;
    }

    // A GPS job back onto the sheet: WGS84 -> grid -> Hatt of the sheet, the
    // grid as cs2cs gives it (a 2D datum shift does not quite undo itself:
    // the dropped ellipsoidal height moves a point by up to a millimetre).
    const std::vector<Pair> gridBack = Cs2cs("EPSG:4326", "EPSG:2100", ref);
    ASSERT_EQ(gridBack.size(), ref.size());
    const auto back = RunWith({"convert", "--from", "WGS84", "86", "--to", "HATT", "37", "45", "-0", "15",
                               "--decimals", "6"},
                              Lines(ref), Piraeus());
    ASSERT_EQ(back.code, 0) << back.err;
    const std::vector<Pair> metres = Values(back.out);
    ASSERT_EQ(metres.size(), hatt.size());
    const SheetPolynomialInverse inverse(PiraeusSheet::Polynomial());
    for (std::size_t k = 0; k < hatt.size(); ++k) {
        real x, y;
        inverse.Apply(x, y, gridBack[k].a, gridBack[k].b);
        ASSERT_NEAR(metres[k].a, static_cast<double>(x), 1e-4) << hatt[k].a << ' ' << hatt[k].b;
        ASSERT_NEAR(metres[k].b, static_cast<double>(y), 1e-4) << hatt[k].a << ' ' << hatt[k].b;
        ASSERT_NEAR(metres[k].a, hatt[k].a, 0.002) << "the round trip, within PROJ's 2D shift";
        ASSERT_NEAR(metres[k].b, hatt[k].b, 0.002) << "the round trip, within PROJ's 2D shift";
    }
}

TEST(Wgs84Cli, APointFarFromTheSheetOnTheWayIsWarnedOf) {
    // WGS84 -> grid of the Piraeus sheet -> its Hatt -> Bessel -> Hatt at
    // 40 N: a point near 40 N lies close to the target origin but some 250 km
    // from the Piraeus sheet the chain passes through.
    const auto r = RunWith({"convert", "--from", "WGS84", "86", "--to", "HATT", "40", "0"},
                           "$ near the target origin\n40 23.7\n", Piraeus());
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err,
              "Προσοχή: 1 σημείο βρίσκεται πολύ έξω από την περιοχή για την οποία έχουν γίνει οι σειρές "
              "(το πρώτο στη 2η σειρά), στο σύστημα HATT (ενδιάμεσο).\nΜετατράπηκαν, αλλά με μικρότερη ακρίβεια.\n");
}

TEST(Wgs84Cli, RefusalsSayWhatIsMissing) {
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string errPart;
    };
    const Case cases[] = {
        {{"convert", "--from", "WGS84", "--to", "UTM", "0"}, kExitUsage, "write WGS84 CODE|AREA"},
        {{"convert", "--from", "HATT", "37.75", "-0.25", "--to", "WGS84"}, kExitUsage, "write WGS84 CODE|AREA"},
        {{"convert", "--from", "WGS84", "86", "--to", "WGS84", "86"}, kExitFailed,
         "Η μετατροπή απο WGS84 πάλι σε WGS84\nδεν έχει νόημα"},
    };
    for (const Case& c : cases) {
        const auto r = RunWith(c.args, "37.9 23.6\n", Piraeus());
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.errPart), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace tessaro::cli
