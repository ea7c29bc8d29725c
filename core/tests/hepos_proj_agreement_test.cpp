// Steps 1-3 of the HEPOS transformation (TM07 -> geocentric -> Helmert ->
// the grid's Transverse Mercator) against PROJ's own pipeline of the same
// steps, both ways and with heights, across the whole of the grids' area.
#include "core/grs80_transverse_mercator.h"
#include "core/hepos_transformation.h"

#include <gtest/gtest.h>
#include <proj.h>

#include <cmath>
#include <string>

namespace tessaro {
namespace {

constexpr double kTenthMillimetre = 1e-4;

const char* const kPipeline =
    "+proj=pipeline "
    "+step +inv +proj=tmerc +lat_0=0 +lon_0=24 +k=0.9996 +x_0=500000 +y_0=-2000000 +ellps=GRS80 "
    "+step +proj=cart +ellps=GRS80 "
    "+step +proj=helmert +x=203.437 +y=-73.461 +z=-243.594 +rx=-0.170 +ry=-0.060 +rz=-0.151 +s=-0.294 "
    "+convention=coordinate_frame "
    "+step +inv +proj=cart +ellps=GRS80 "
    "+step +proj=tmerc +lat_0=0 +lon_0=24 +k=0.9996 +x_0=500000 +y_0=0 +ellps=GRS80";

class Proj {
public:
    explicit Proj(const char* definition) : ctx_(proj_context_create()), pj_(proj_create(ctx_, definition)) {}
    ~Proj() {
        proj_destroy(pj_);
        proj_context_destroy(ctx_);
    }
    Proj(const Proj&) = delete;
    Proj& operator=(const Proj&) = delete;
    bool Valid() const { return pj_ != nullptr; }
    PJ_COORD Trans(PJ_DIRECTION direction, double a, double b, double c) const {
        return proj_trans(pj_, direction, proj_coord(a, b, c, 0));
    }

private:
    PJ_CONTEXT* ctx_;
    PJ* pj_;
};

struct Sample {
    double e, n, h;
};

// Every 50 km over the grids' rectangle (TM07 41 600..883 600 E,
// 1 845 619..2 659 619 N), at sea level, on a mountain and below the
// ellipsoid.
std::vector<Sample> Samples() {
    std::vector<Sample> out;
    for (double e = 41600; e <= 883600; e += 50000) {
        for (double n = 1845619; n <= 2659619; n += 50000) {
            for (double h : {0.0, 2917.0, -45.0}) out.push_back({e, n, h});
        }
    }
    return out;
}

TEST(HeposProjAgreement, StepsOneToThreeForwardAndBackMatchProjsPipeline) {
    const Proj pipeline(kPipeline);
    ASSERT_TRUE(pipeline.Valid());
    for (const Sample& s : Samples()) {
        SCOPED_TRACE(testing::Message() << "TM07 " << s.e << ", " << s.n << ", h " << s.h);
        const PJ_COORD p = pipeline.Trans(PJ_FWD, s.e, s.n, s.h);
        real x, y;
        Tm07ToEgsaWithoutCorrection(s.e, s.n, s.h, x, y);
        EXPECT_NEAR(static_cast<double>(x), p.xyz.x, kTenthMillimetre);
        EXPECT_NEAR(static_cast<double>(y), p.xyz.y, kTenthMillimetre);

        // Back from the grid, with the same height on the way in.
        const PJ_COORD q = pipeline.Trans(PJ_INV, s.e, s.n + 2000000, s.h);
        real e, n;
        EgsaToTm07WithoutCorrection(s.e, s.n + 2000000, s.h, e, n);
        EXPECT_NEAR(static_cast<double>(e), q.xyz.x, kTenthMillimetre);
        EXPECT_NEAR(static_cast<double>(n), q.xyz.y, kTenthMillimetre);
    }
}

TEST(HeposProjAgreement, Tm07ProjectionMatchesTmercToAMicrometre) {
    const Proj tmerc("+proj=tmerc +lat_0=0 +lon_0=24 +k=0.9996 +x_0=500000 +y_0=-2000000 +ellps=GRS80");
    ASSERT_TRUE(tmerc.Valid());
    for (double lat = 33.5; lat <= 42.0; lat += 0.5) {
        for (double lon = 18.5; lon <= 30.0; lon += 0.5) {
            real e, n;
            Tm07Projection().Forward(lat, lon, e, n);
            const PJ_COORD p = tmerc.Trans(PJ_FWD, proj_torad(lon), proj_torad(lat), 0);
            EXPECT_NEAR(static_cast<double>(e), p.xy.x, 1e-6) << lat << " " << lon;
            EXPECT_NEAR(static_cast<double>(n), p.xy.y, 1e-6) << lat << " " << lon;
            real phi, lambda;
            Tm07Projection().Inverse(e, n, phi, lambda);
            // 1e-11 degree is about a micrometre.
            EXPECT_NEAR(static_cast<double>(phi), lat, 1e-11);
            EXPECT_NEAR(static_cast<double>(lambda), lon, 1e-11);
        }
    }
}

// The projection switches from short series to the library's functions far
// from Greece (beyond about 630 km from the central meridian, and for the
// angle of the conformal latitude beyond about 64 degrees): both sides of
// every switch, and the southern hemisphere, against PROJ.
TEST(HeposProjAgreement, Tm07ProjectionMatchesTmercOnBothSidesOfItsSeriesLimits) {
    const Proj tmerc("+proj=tmerc +lat_0=0 +lon_0=24 +k=0.9996 +x_0=500000 +y_0=-2000000 +ellps=GRS80");
    ASSERT_TRUE(tmerc.Valid());
    const struct {
        const char* where;
        double lat, lon;
    } cases[] = {
        {"6.5 degrees east (inside the series)", 38.0, 30.5},   {"7.5 degrees east (beyond)", 38.0, 31.5},
        {"6.5 degrees west", 38.0, 17.5},                        {"7.5 degrees west", 38.0, 16.5},
        {"far east", 38.0, 38.0},                                {"63.5 N on the meridian", 63.5, 24.0},
        {"65 N on the meridian", 65.0, 24.0},                    {"80 N, 5 degrees west", 80.0, 19.0},
        {"southern hemisphere", -38.0, 26.0},                    {"southern, beyond 64 degrees", -70.0, 21.0},
        {"the equator", 0.0, 25.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        real e, n;
        Tm07Projection().Forward(c.lat, c.lon, e, n);
        const PJ_COORD p = tmerc.Trans(PJ_FWD, proj_torad(c.lon), proj_torad(c.lat), 0);
        EXPECT_NEAR(static_cast<double>(e), p.xy.x, 1e-6);
        EXPECT_NEAR(static_cast<double>(n), p.xy.y, 1e-6);
        real phi, lambda;
        Tm07Projection().Inverse(e, n, phi, lambda);
        EXPECT_NEAR(static_cast<double>(phi), c.lat, 1e-11);
        EXPECT_NEAR(static_cast<double>(lambda), c.lon, 1e-11);
    }
    // Steps 1-3 by the sine/cosine route on both sides of its limit (about
    // 630 km from the central meridian), both ways.
    const Proj pipeline(kPipeline);
    ASSERT_TRUE(pipeline.Valid());
    for (double e : {-160000.0, -100000.0, 1100000.0, 1160000.0}) {
        SCOPED_TRACE(testing::Message() << "TM07 easting " << e);
        const PJ_COORD p = pipeline.Trans(PJ_FWD, e, 2200000, 0);
        real x, y;
        Tm07ToEgsaWithoutCorrection(e, 2200000, 0, x, y);
        EXPECT_NEAR(static_cast<double>(x), p.xyz.x, kTenthMillimetre);
        EXPECT_NEAR(static_cast<double>(y), p.xyz.y, kTenthMillimetre);
        const PJ_COORD q = pipeline.Trans(PJ_INV, e, 4200000, 0);
        real be, bn;
        EgsaToTm07WithoutCorrection(e, 4200000, 0, be, bn);
        EXPECT_NEAR(static_cast<double>(be), q.xyz.x, kTenthMillimetre);
        EXPECT_NEAR(static_cast<double>(bn), q.xyz.y, kTenthMillimetre);
    }
}

TEST(HeposProjAgreement, HeightMovesTheResultAsTheEllipsoidDemands) {
    // 1 000 m of height moves a point by about 2 cm east and 4.5 cm north:
    // dropping the height would pass the other tests at h = 0 only.
    real x0, y0, x1, y1;
    Tm07ToEgsaWithoutCorrection(566446.108L, 2529618.096L, 0, x0, y0);
    Tm07ToEgsaWithoutCorrection(566446.108L, 2529618.096L, 1000, x1, y1);
    EXPECT_NEAR(static_cast<double>(x1 - x0), 0.02, 0.01);
    EXPECT_NEAR(static_cast<double>(y1 - y0), 0.045, 0.01);
}

TEST(HeposGeocentric, RoundTripsToTheLastBits) {
    for (double lat : {0.0, 34.9, 38.0, 41.7, 89.9}) {
        for (double h : {-60.0, 0.0, 2917.0}) {
            real x, y, z, phi, lambda, hh;
            Grs80ToGeocentric(lat, 23.5L, h, x, y, z);
            GeocentricToGrs80(x, y, z, phi, lambda, hh);
            EXPECT_NEAR(static_cast<double>(phi), lat, 1e-13);
            EXPECT_NEAR(static_cast<double>(lambda), 23.5, 1e-13);
            EXPECT_NEAR(static_cast<double>(hh), h, 1e-8);
        }
    }
    real gx, gy, gz, x, y, z;
    Htrs07ToGgrs87Geocentric(4600000.0L, 2000000.0L, 3900000.0L, gx, gy, gz);
    Ggrs87ToHtrs07Geocentric(gx, gy, gz, x, y, z);
    EXPECT_NEAR(static_cast<double>(x), 4600000.0, 1e-8);
    EXPECT_NEAR(static_cast<double>(y), 2000000.0, 1e-8);
    EXPECT_NEAR(static_cast<double>(z), 3900000.0, 1e-8);
}

}  // namespace
}  // namespace tessaro
