// The TM3 and Hatt steps against PROJ's independent implementations of the
// same projections on the Bessel ellipsoid (tmerc, and aeqd computed from
// geodesics).
#include "core/bessel_constants.h"
#include "core/hatt_projection.h"
#include "core/tm3_projection.h"

#include <gtest/gtest.h>
#include <proj.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace tessaro {
namespace {

// Degrees east of Greenwich. It has eight decimals, so the %.8f in the definition strings below
// keeps its full precision.
constexpr double kAthens = 23.71633889;

class ProjTransform {
public:
    // ctx_ is declared before pj_ and so is initialised first, which proj_create needs. A
    // definition that PROJ rejects leaves pj_ null, so check Valid() before transforming.
    explicit ProjTransform(const std::string& definition)
        : ctx_(proj_context_create()), pj_(proj_create(ctx_, definition.c_str())) {}
    ~ProjTransform() {
        // The transform was created in the context, so it has to go before the context does.
        proj_destroy(pj_);
        proj_context_destroy(ctx_);
    }
    // The object owns two raw PROJ handles; a copy would destroy them a second time.
    ProjTransform(const ProjTransform&) = delete;
    ProjTransform& operator=(const ProjTransform&) = delete;

    bool Valid() const { return pj_ != nullptr; }

    // Geographic degrees -> projected metres.
    void Forward(double lat, double lon, double& x, double& y) const {
        // With a bare +proj definition PROJ takes longitude first and both angles in radians, so
        // the lat, lon arguments are swapped and converted here.
        const PJ_COORD r =
            proj_trans(pj_, PJ_FWD, proj_coord(proj_torad(lon), proj_torad(lat), 0, 0));
        x = r.xy.x;
        y = r.xy.y;
    }
    // Projected metres -> geographic degrees.
    void Inverse(double x, double y, double& lat, double& lon) const {
        const PJ_COORD r = proj_trans(pj_, PJ_INV, proj_coord(x, y, 0, 0));
        lat = proj_todeg(r.lp.phi);
        lon = proj_todeg(r.lp.lam);
    }

private:
    PJ_CONTEXT* ctx_;
    PJ* pj_;
};

// lo counts from the Athens meridian while PROJ wants Greenwich: zone -3 gives +lon_0=20.71633889.
std::string TmercFor(double lo) {
    char def[200];
    std::snprintf(def, sizeof def,
                  "+proj=tmerc +ellps=bessel +lat_0=34 +lon_0=%.8f +k=0.9999 +x_0=200000 +y_0=0",
                  kAthens + lo);
    return def;
}

// No false easting or northing is set, so the sheet origin maps to (0, 0), as in the Hatt steps.
// For lo = -0.5 the string carries +lon_0=23.21633889.
std::string AeqdFor(double fo, double lo) {
    char def[200];
    std::snprintf(def, sizeof def, "+proj=aeqd +ellps=bessel +lat_0=%.10f +lon_0=%.8f", fo,
                  kAthens + lo);
    return def;
}

TEST(ProjAgreement, Tm3MatchesTransverseMercatorInTheZones) {
    for (double lo : {-3.0, 0.0, 3.0}) {
        ProjTransform tm(TmercFor(lo));
        ASSERT_TRUE(tm.Valid());
        double worstFwd = 0, worstInv = 0;
        for (double lat = 34.0; lat <= 42.0; lat += 0.5) {
            // Both increments are exact binary fractions, so the loops reach their end values: 17
            // latitudes by 17 longitudes in each zone.
            for (double dl = -2.0; dl <= 2.0; dl += 0.25) {
                const double lon = kAthens + lo + dl;
                double px, py;
                tm.Forward(lat, lon, px, py);
                real e, n;
                BesselToUtm(e, n, lat, lon, 0, lo);
                worstFwd = std::max(worstFwd, std::hypot(static_cast<double>(e) - px,
                                                         static_cast<double>(n) - py));
                double plat, plon;
                // Both inverses start from PROJ's metres, not from e and n, so an error of the
                // forward step can't hide or add to one of the inverse.
                tm.Inverse(px, py, plat, plon);
                real p, l;
                UtmToBessel(p, l, px, py, 0, lo);
                worstInv = std::max({worstInv, std::fabs(static_cast<double>(p) - plat),
                                     std::fabs(static_cast<double>(l) - plon)});
            }
        }
        EXPECT_LT(worstFwd, 1e-4) << "zone " << lo;               // 0.1 mm
        // A degree is taken as 111 km, so the limit is about 9e-10 degrees. Longitude differences
        // are not shortened by the cosine of the latitude, which makes the check slightly stricter
        // for them.
        EXPECT_LT(worstInv * 111000.0, 1e-4) << "zone " << lo;    // 0.1 mm on the ground
    }
}

// Sheets 1:50 000 span a quarter degree of latitude and a third of a degree
// of longitude; points reach a little beyond their corners.
TEST(ProjAgreement, HattMatchesAzimuthalEquidistantOverASheet) {
    struct Sheet {
        double fo, lo;
    };
    for (const Sheet s : {Sheet{35.25, 2.5}, Sheet{38.25, -0.5}, Sheet{40.75, -3.0}}) {
        ProjTransform aeqd(AeqdFor(s.fo, s.lo));
        ASSERT_TRUE(aeqd.Valid());
        double worstFwd = 0, worstInv = 0;
        for (double dp = -0.25; dp <= 0.25; dp += 0.0625) {
            for (double dl = -0.3125; dl <= 0.3125; dl += 0.078125) {
                const double lat = s.fo + dp, lon = kAthens + s.lo + dl;
                double px, py;
                aeqd.Forward(lat, lon, px, py);
                real x, y;
                BesselToHatt(x, y, lat, lon, s.fo, s.lo);
                worstFwd = std::max(worstFwd, std::hypot(static_cast<double>(x) - px,
                                                         static_cast<double>(y) - py));
                double plat, plon;
                aeqd.Inverse(px, py, plat, plon);
                real p, l;
                HattToBessel(p, l, px, py, s.fo, s.lo);
                const double dLat = (static_cast<double>(p) - plat) * 111000.0;
                // A degree of longitude shrinks with the cosine of the latitude, to about 87 km at
                // 38.25 N; without the factor the east-west error would be overstated in the
                // distance below.
                const double dLon = (static_cast<double>(l) - plon) * 111000.0 *
                                    std::cos(lat * 3.14159265358979 / 180);
                worstInv = std::max(worstInv, std::hypot(dLat, dLon));
            }
        }
        // The forward series is good to hundredths of a millimetre; the
        // inverse series is truncated earlier and drifts by a few mm at the
        // corners.
        EXPECT_LT(worstFwd, 1e-4) << s.fo;
        EXPECT_LT(worstInv, 5e-3) << s.fo;
    }
}

}  // namespace
}  // namespace tessaro
