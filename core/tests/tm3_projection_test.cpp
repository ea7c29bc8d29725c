#include "core/bessel_constants.h"
#include "core/tm3_projection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tessaro {
namespace {

constexpr real kAthens = bessel::kAthens;

TEST(Tm3Projection, OriginMapsToFalseEastingAndZeroNorthing) {
    real e = -1, n = -1;
    BesselToUtm(e, n, 34.0L, kAthens, 0, 0);
    EXPECT_EQ(e, 200000.0L);
    EXPECT_EQ(n, 0.0L);

    real phi = -1, lambda = -1;
    UtmToBessel(phi, lambda, e, n, 0, 0);
    EXPECT_EQ(LastFootpointRounds(), 1);
    EXPECT_EQ(phi, 34.0L);
    EXPECT_EQ(lambda, kAthens);
}

TEST(Tm3Projection, CentralMeridianKeepsFalseEastingExactly) {
    for (real lo : {-3.0L, 0.0L, 3.0L}) {
        for (real phi : {35.0L, 38.5125L, 41.9L}) {
            real e, n;
            BesselToUtm(e, n, phi, kAthens + lo, 0, lo);
            EXPECT_EQ(e, 200000.0L) << "lo " << static_cast<double>(lo);
            EXPECT_GT(n, 0.0L);
        }
        // And back: an easting of exactly 200000 lies on the central meridian
        // whatever the northing.
        for (real n : {1000.0L, 450000.0L, 900000.0L}) {
            real phi, lambda;
            UtmToBessel(phi, lambda, 200000.0L, n, 0, lo);
            EXPECT_EQ(lambda, lo + kAthens);
        }
    }
}

TEST(Tm3Projection, InPlaceUseGivesTheSameResult) {
    real e, n;
    BesselToUtm(e, n, 39.25L, 25.1L, 0, 3);
    real x = 39.25L, y = 25.1L;
    BesselToUtm(x, y, x, y, 0, 3);
    EXPECT_EQ(x, e);
    EXPECT_EQ(y, n);
}

// Round trips over the zones close to micrometres. What remains in the
// longitude at the zone edges (about 1.1e-7 arc seconds at 1.5 degrees) is
// the seventh-order term that the inverse applies only beyond 3 degrees.
TEST(Tm3Projection, RoundTripsCloseInsideTheZones) {
    real worstAngle = 0, worstMetres = 0;
    for (real lo : {-3.0L, 0.0L, 3.0L}) {
        for (real phi = 34.0L; phi <= 41.75L; phi += 0.25L) {
            for (real dl = -1.5L; dl <= 1.5L; dl += 0.25L) {
                const real lambda = kAthens + lo + dl;
                real e, n, p, l, e2, n2;
                BesselToUtm(e, n, phi, lambda, 0, lo);
                UtmToBessel(p, l, e, n, 0, lo);
                BesselToUtm(e2, n2, p, l, 0, lo);
                worstAngle = std::max({worstAngle, std::fabs(p - phi), std::fabs(l - lambda)});
                worstMetres = std::max({worstMetres, std::fabs(e2 - e), std::fabs(n2 - n)});
            }
        }
    }
    EXPECT_LT(worstAngle * 3600, 1.5e-7L);  // arc seconds
    EXPECT_LT(worstMetres, 5e-6L);         // metres
}

TEST(Tm3Projection, SeventhOrderLongitudeTermOnlyBeyondThreeDegrees) {
    // Far out the inverse needs the extra term to close; its absence would
    // leave an error of the order of 1e-4 arc seconds at 3.5 degrees.
    for (real dl : {-3.5L, 3.5L, 1.5L}) {
        const real lambda = kAthens + dl;
        real e, n, p, l;
        BesselToUtm(e, n, 38.0L, lambda, 0, 0);
        UtmToBessel(p, l, e, n, 0, 0);
        EXPECT_LT(std::fabs(l - lambda) * 3600, 2e-6L) << static_cast<double>(dl);
        EXPECT_LT(std::fabs(p - 38.0L) * 3600, 2e-6L) << static_cast<double>(dl);
    }
}

TEST(Tm3Projection, NegativeLatitudeGivesTheMirroredNorthing) {
    real e1, n1, e2, n2;
    BesselToUtm(e1, n1, 37.0L, 24.0L, 0, 0);
    BesselToUtm(e2, n2, -37.0L, 24.0L, 0, 0);
    EXPECT_EQ(e1, e2);
    EXPECT_EQ(n1, n2);
}

TEST(Tm3Projection, NegativeNorthingMirrorsTheLatitude) {
    real p1, l1, p2, l2;
    UtmToBessel(p1, l1, 230000.0L, 120000.0L, 0, 0);
    UtmToBessel(p2, l2, 230000.0L, -120000.0L, 0, 0);
    EXPECT_EQ(p2, -p1);
    EXPECT_EQ(l2, l1);
}

TEST(Tm3Projection, AbsurdNorthingReturnsWithinTheRoundLimit) {
    for (real n : {1e13L, 1e15L, 1e18L, 1e25L, 1e4000L}) {
        real p = 0, l = 0;
        UtmToBessel(p, l, 250000.0L, n, 0, 0);
        EXPECT_LE(LastFootpointRounds(), kFootpointRoundLimit);
        if (LastFootpointRounds() == kFootpointRoundLimit) {
            EXPECT_TRUE(std::isnan(p));
            EXPECT_TRUE(std::isnan(l));
        }
    }
    real p = 0, l = 0;
    UtmToBessel(p, l, 250000.0L, 1e4000L, 0, 0);
    EXPECT_TRUE(std::isnan(p));
}

}  // namespace
}  // namespace tessaro
