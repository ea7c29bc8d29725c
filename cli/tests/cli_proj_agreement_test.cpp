// Points converted by tessaro-cli against PROJ's Transverse Mercator and
// azimuthal equidistant projections on the Bessel ellipsoid.
#include "cli_runner.h"

#include <gtest/gtest.h>
#include <proj.h>

#include <cmath>
#include <cstdio>
#include <sstream>

namespace tessaro::cli {
namespace {

using testing::RunWith;

// Degrees east of Greenwich, 23 42 58.82. Zone offsets and HATT longitudes count from this
// meridian while PROJ's lon_0 counts from Greenwich, so the definitions below add it.
constexpr double kAthens = 23.71633889;

struct Point {
    double lat, lon;
};

// Points across the mainland and the islands.
const Point kPoints[] = {
    {37.9715, 23.7257},  // Athens
    {40.6401, 22.9444},  // Thessaloniki
    {35.3387, 25.1442},  // Heraklion
    {39.6243, 19.9217},  // Corfu
    {41.1172, 25.4047},  // Komotini
    {36.4341, 28.2176},  // Rhodes
    {38.2466, 21.7346},  // Patras
};

// Drops the point number and stops at the first text that is not a number and two values, so a
// missing or odd line shows as a difference in size.
std::vector<std::pair<double, double>> Parse(const std::string& out) {
    std::vector<std::pair<double, double>> v;
    std::istringstream s(out);
    int n;
    double x, y;
    while (s >> n >> x >> y) v.emplace_back(x, y);
    return v;
}

// A definition PROJ refuses gives an empty list, which the size check of the caller catches. PROJ
// is handed longitude before latitude, both in radians, and the transformation is destroyed before
// its context.
std::vector<std::pair<double, double>> Project(const std::string& def) {
    PJ_CONTEXT* ctx = proj_context_create();
    PJ* pj = proj_create(ctx, def.c_str());
    std::vector<std::pair<double, double>> v;
    if (pj != nullptr) {
        for (const Point& p : kPoints) {
            const PJ_COORD r =
                proj_trans(pj, PJ_FWD, proj_coord(proj_torad(p.lon), proj_torad(p.lat), 0, 0));
            v.emplace_back(r.xy.x, r.xy.y);
        }
        proj_destroy(pj);
    }
    proj_context_destroy(ctx);
    return v;
}

// Latitude comes first, the reverse of the order PROJ is given. Nine decimals write the
// four-decimal points without loss.
std::string Input() {
    std::string in;
    char line[100];
    for (const Point& p : kPoints) {
        std::snprintf(line, sizeof line, "%.9f %.9f\n", p.lat, p.lon);
        in += line;
    }
    return in;
}

TEST(CliProjAgreement, UtmZonesAgreeWithTransverseMercator) {
    for (int zone : {-3, 0, 3}) {
        const auto r = RunWith({"convert", "--from", "BESSEL", "--to", "UTM", std::to_string(zone),
                                "--decimals", "6"},
                               Input());
        ASSERT_EQ(r.code, 0) << r.err;
        char def[200];
        // Latitude 34 and x_0 = 200000 place the origin where the tool has it: northing 0 at 34 N,
        // easting 200000 on the zone's meridian.
        std::snprintf(def, sizeof def,
                      "+proj=tmerc +ellps=bessel +lat_0=34 +lon_0=%.8f +k=0.9999 +x_0=200000",
                      kAthens + zone);
        const auto ours = Parse(r.out);
        const auto proj = Project(def);
        ASSERT_EQ(ours.size(), proj.size());
        for (std::size_t i = 0; i < ours.size(); ++i) {
            // Points of the zone itself agree to the millimetre; points in the
            // neighbouring zones (up to 6 degrees out) to a few centimetres.
            const double dl = std::fabs(kPoints[i].lon - kAthens - zone);
            // Athens is 0.01 degrees from the meridian of zone 0 and must agree to 1 mm; in zone 3
            // it is 2.99 degrees out and is allowed 5 cm.
            const double tolerance = dl <= 2.0 ? 0.001 : 0.05;
            EXPECT_NEAR(ours[i].first, proj[i].first, tolerance) << "zone " << zone << " point " << i;
            EXPECT_NEAR(ours[i].second, proj[i].second, tolerance) << "zone " << zone << " point " << i;
        }
    }
}

TEST(CliProjAgreement, HattSheetsAgreeWithAzimuthalEquidistant) {
    // A sheet about each point: the point lies some 10 to 20 km from the origin.
    for (const Point& p : kPoints) {
        // For Athens 37.9715 * 4 = 151.886, floored to 151, gives 37.75 and the origin 37.875; the
        // longitude, 0.009 from the meridian, gives 0. Steps of 0.125 and 0.25 print exactly with
        // three and two decimals, so the tool and PROJ get the same origin.
        const double fo = std::floor(p.lat * 4) / 4 + 0.125;
        const double lo = std::floor((p.lon - kAthens) * 4) / 4;
        char sys[100], def[200], in[100];
        std::snprintf(sys, sizeof sys, "HATT %.3f %.2f", fo, lo);
        std::snprintf(def, sizeof def, "+proj=aeqd +ellps=bessel +lat_0=%.3f +lon_0=%.8f", fo,
                      kAthens + lo);
        std::snprintf(in, sizeof in, "%.9f %.9f\n", p.lat, p.lon);
        const auto r = RunWith({"convert", "--from", "BESSEL", "--to", sys, "--decimals", "6"}, in);
        ASSERT_EQ(r.code, 0) << r.err;
        const auto ours = Parse(r.out);
        ASSERT_EQ(ours.size(), 1u);

        PJ_CONTEXT* ctx = proj_context_create();
        PJ* pj = proj_create(ctx, def);
        ASSERT_NE(pj, nullptr);
        const PJ_COORD q = proj_trans(pj, PJ_FWD, proj_coord(proj_torad(p.lon), proj_torad(p.lat), 0, 0));
        proj_destroy(pj);
        proj_context_destroy(ctx);
        EXPECT_NEAR(ours[0].first, q.xy.x, 0.001) << sys;
        EXPECT_NEAR(ours[0].second, q.xy.y, 0.001) << sys;
    }
}

}  // namespace
}  // namespace tessaro::cli
