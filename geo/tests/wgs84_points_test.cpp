// WGS84 of points in each final system: every way to the grid of the sheet
// must end at the same WGS84 point as the grid points themselves.
#include "geo/wgs84_points.h"

#include "core/grs80_transverse_mercator.h"
#include "core/prepared_chain.h"
#include "core/system_kind.h"
#include "core/testing/scripted_prompter.h"
#include "core/tests/fake_sheet_source.h"
#include "geo/proj_grid_datum_shift.h"

#include <gtest/gtest.h>

#include <limits>

namespace tessaro::geo {
namespace {

// The sheet "Αθήναι-Ελευσίς" (code 18) of the published table: origin 38°15′ N, 0°15′
// west of Athens.
SystType Elefsina() {
    SystType s;
    s.Kind = skEgsa;
    s.Fo = 38.25L;
    s.Lo = -0.25L;
    s.Kod = 18;
    s.Periox = "Αθήναι-Ελευσίς";
    return s;
}

SheetCoefficients ElefsinaCoefficients() {
    SheetCoefficients k;
    k.a = {453315.1L, 0.9996398L, 0.0057801L, 1.00E-010L, 4.40E-010L, -2.30E-010L};
    k.b = {4233504.44L, -0.0057867L, 0.9996432L, 1.50E-010L, -3.00E-010L, -7.60E-010L};
    return k;
}

SystType Set(int kind, real fo = 0, real lo = 0) {
    SystType s;
    s.Kind = static_cast<std::int8_t>(kind);
    s.Fo = fo;
    s.Lo = lo;
    return s;
}

class ToWgs84Test : public ::testing::Test {
protected:
    void SetUp() override { sheets.sheets[18] = ElefsinaCoefficients(); }

    // Bessel points around Elefsina, carried into `system`.
    void PointsIn(const SystType& system, std::vector<real>& x, std::vector<real>& y) {
        x = {38.2L, 38.0416L, 38.3100L};
        y = {23.5L, 23.5524L, 23.3200L};
        if (system.Kind == skBessel) return;
        const PreparedChain chain(Set(skBessel), system, system.Kod, &sheets, prompter);
        chain.Apply(x.data(), y.data(), x.size());
    }

    tessaro::testing::FakeSheetSource sheets;
    tessaro::testing::ScriptedPrompter prompter;
    ProjGridDatumShift shift;
};

TEST_F(ToWgs84Test, EveryFinalSystemArrivesWhereItsGridPointsDo) {
    std::vector<real> latRef, lonRef;
    PointsIn(Elefsina(), latRef, lonRef);
    ASSERT_EQ(ToWgs84(Elefsina(), std::nullopt, nullptr, prompter, shift, latRef, lonRef), "");

    struct Case {
        const char* what;
        SystType system;
        double toleranceDegrees;
    };
    // 1e-9 degree is about 0.1 mm. A UTM point far from its zone's meridian
    // carries the TM3 series' round-trip error (0.2 mm here); a Hatt point of
    // another origin, 40 km from it, that of the Hatt series through Bessel
    // and back (5 mm here), which the chain has as well.
    const Case cases[] = {
        {"UTM 0", Set(skUTM, 0, 0), 1e-9},
        {"UTM -3", Set(skUTM, 0, -3), 5e-9},
        {"BESSEL", Set(skBessel), 1e-9},
        {"HATT of the sheet's origin", Set(skHatt, 38.25L, -0.25L), 1e-9},
        {"HATT of another origin", Set(skHatt, 38.25L, 0.25L), 1e-7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<real> lat, lon;
        PointsIn(c.system, lat, lon);
        ASSERT_EQ(ToWgs84(c.system, Elefsina(), &sheets, prompter, shift, lat, lon), "");
        for (std::size_t i = 0; i < lat.size(); ++i) {
            EXPECT_NEAR(static_cast<double>(lat[i]), static_cast<double>(latRef[i]), c.toleranceDegrees);
            EXPECT_NEAR(static_cast<double>(lon[i]), static_cast<double>(lonRef[i]), c.toleranceDegrees);
        }
    }
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(ToWgs84Test, RefusesWhatCannotReachTheGrid) {
    struct Case {
        const char* what;
        SystType system;
        std::optional<SystType> sheet;
        const char* reason;
    };
    SystType unknownSheet = Elefsina();
    unknownSheet.Kod = 99;
    const Case cases[] = {
        {"UTM without a sheet", Set(skUTM), std::nullopt, "reaches WGS84 only through the grid of a map sheet"},
        {"HATT without a sheet", Set(skHatt, 38.25L, -0.25L), std::nullopt, "only through the grid"},
        {"a sheet not in the table", Set(skBessel), unknownSheet, "sheet 99 is not in the coefficient table"},
        {"no system", Set(skNone), Elefsina(), "not one the program converts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<real> x{38.2L}, y{23.5L};
        EXPECT_NE(ToWgs84(c.system, c.sheet, &sheets, prompter, shift, x, y).find(c.reason), std::string::npos);
    }
}

TEST_F(ToWgs84Test, AWgs84FinalSystemIsTakenAsItIs) {
    std::vector<real> x{38.0416L, 38.31L}, y{23.5524L, 23.32L};
    const std::vector<real> lat = x, lon = y;
    EXPECT_EQ(ToWgs84(Set(skWgs84), std::nullopt, &sheets, prompter, shift, x, y), "");
    EXPECT_EQ(x, lat);
    EXPECT_EQ(y, lon);
}

TEST_F(ToWgs84Test, Htrs07StandsForWgs84AndTm07GoesThroughIt) {
    std::vector<real> x{37.979854L}, y{23.723987L};
    EXPECT_EQ(ToWgs84(Set(skHtrs07), std::nullopt, &sheets, prompter, shift, x, y), "");
    EXPECT_EQ(x[0], 37.979854L);
    EXPECT_EQ(y[0], 23.723987L);

    std::vector<real> e{475760.110L}, n{2203615.730L};
    real phi, lambda;
    Tm07Projection().Inverse(475760.110L, 2203615.730L, phi, lambda);
    EXPECT_EQ(ToWgs84(Set(skTm07), std::nullopt, &sheets, prompter, shift, e, n), "");
    EXPECT_EQ(e[0], phi);
    EXPECT_EQ(n[0], lambda);
}

TEST_F(ToWgs84Test, APointWithoutAResultIsNamed) {
    std::vector<real> x{476000, std::numeric_limits<real>::quiet_NaN()}, y{4205000, 4205000};
    EXPECT_EQ(ToWgs84(Elefsina(), std::nullopt, nullptr, prompter, shift, x, y), "point 2 has no WGS84 coordinates");
}

}  // namespace
}  // namespace tessaro::geo
