#include "core/bessel_constants.h"
#include "core/hatt_projection.h"
#include "core/hatt_series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace tessaro {
namespace {

constexpr real kAthens = bessel::kAthens;
constexpr real kMetresPerDegree = 111000.0L;  // along the meridian, near enough for mm bounds

struct Sheet {
    real fo, lo;
};
constexpr Sheet kSheets[] = {{38.25L, -0.5L}, {35.0L, 2.5L}, {41.0L, -3.0L}, {37.5L, 0.0L}};

TEST(HattProjection, SheetOriginIsZeroAndBack) {
    for (const Sheet& s : kSheets) {
        real x = -1, y = -1;
        BesselToHatt(x, y, s.fo, kAthens + s.lo, s.fo, s.lo);
        EXPECT_NEAR(x, 0.0L, 1e-9L);
        EXPECT_NEAR(y, 0.0L, 1e-9L);
        real phi, lambda;
        HattToBessel(phi, lambda, 0, 0, s.fo, s.lo);
        EXPECT_EQ(phi, s.fo);
        EXPECT_EQ(lambda, s.lo + kAthens);
    }
}

TEST(HattProjection, AxesPointEastAndNorth) {
    real x, y;
    BesselToHatt(x, y, 38.25L, kAthens - 0.5L + 0.1L, 38.25L, -0.5L);
    EXPECT_GT(x, 8000.0L);
    EXPECT_NEAR(y, 0.0L, 100.0L);
    BesselToHatt(x, y, 38.35L, kAthens - 0.5L, 38.25L, -0.5L);
    EXPECT_NEAR(x, 0.0L, 1e-6L);
    EXPECT_GT(y, 11000.0L);
}

// The two series are not exact inverses: the latitude of a point a quarter
// degree away comes back about 2 mm off, the longitude much closer.
TEST(HattProjection, BesselRoundTripShowsTheSeriesTruncation) {
    const Sheet s{38.25L, -0.5L};
    const real phi = s.fo + 0.25L, lambda = kAthens + s.lo + 0.25L;
    real x, y, p, l;
    BesselToHatt(x, y, phi, lambda, s.fo, s.lo);
    HattToBessel(p, l, x, y, s.fo, s.lo);
    const real dPhiMm = std::fabs(p - phi) * kMetresPerDegree * 1000;
    const real dLambdaMm = std::fabs(l - lambda) * kMetresPerDegree * 1000;
    EXPECT_GT(dPhiMm, 1.0L);
    EXPECT_LT(dPhiMm, 3.0L);
    EXPECT_LT(dLambdaMm, 0.1L);
}

TEST(HattProjection, HattRoundTripNearTheCornersIsWithinMillimetres) {
    for (const Sheet& s : kSheets) {
        for (real X : {-28000.0L, 28000.0L}) {
            for (real Y : {-28000.0L, 28000.0L}) {
                real p, l, x, y;
                HattToBessel(p, l, X, Y, s.fo, s.lo);
                BesselToHatt(x, y, p, l, s.fo, s.lo);
                EXPECT_LT(std::fabs(x - X), 0.0001L);
                EXPECT_GT(std::fabs(y - Y), 0.001L);
                EXPECT_LT(std::fabs(y - Y), 0.005L);
            }
        }
    }
}

// The step functions keep the last sheet's prepared step: points of sheets
// that share a latitude, a longitude, or differ only in the sign of a zero,
// taken in turn, must each come out as that sheet's own step gives them.
TEST(HattProjection, PointsOfSheetsTakenInTurnUseTheirOwnSheet) {
    constexpr Sheet kTurns[] = {{38.25L, -0.5L}, {38.25L, 0.5L}, {37.75L, 0.5L},
                                {37.75L, 0.0L}, {37.75L, -0.0L}, {38.25L, -0.5L}};
    const auto same = [](real a, real b) { return std::memcmp(&a, &b, 10) == 0; };
    for (int round = 0; round < 2; ++round) {
        for (const Sheet& s : kTurns) {
            real x, y, phi, lambda, x0, y0, phi0, lambda0;
            const real at = 0.05L * (round + 1);
            BesselToHatt(x, y, s.fo + at, kAthens + s.lo - at, s.fo, s.lo);
            HattForward(s.fo, s.lo).Apply(x0, y0, s.fo + at, kAthens + s.lo - at);
            HattToBessel(phi, lambda, 1500.0L * (round + 1), -2500.0L, s.fo, s.lo);
            HattInverse(s.fo, s.lo).Apply(phi0, lambda0, 1500.0L * (round + 1), -2500.0L);
            EXPECT_TRUE(same(x, x0) && same(y, y0)) << "forward, sheet " << static_cast<double>(s.fo) << " "
                                                    << static_cast<double>(s.lo);
            EXPECT_TRUE(same(phi, phi0) && same(lambda, lambda0))
                << "inverse, sheet " << static_cast<double>(s.fo) << " " << static_cast<double>(s.lo);
        }
    }
}

}  // namespace
}  // namespace tessaro
