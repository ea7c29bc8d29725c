// The region each system's points are trusted in: inside, on the edge and
// beyond it, one row per system and side.
#include "core/service_region.h"
#include "core/system_kind.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

struct RegionCase {
    const char* what;
    int kind;
    real x, y;
    bool inside;
};

TEST(ServiceRegion, EachSystemTrustsItsOwnNeighbourhoodOnly) {
    const RegionCase cases[] = {
        {"UTM near Athens", skUTM, 200000, 440000, true},
        {"UTM 500 km east of the central meridian", skUTM, 700000, 440000, true},
        {"UTM beyond 500 km", skUTM, 700001, 440000, false},
        {"UTM south of the equator", skUTM, 200000, -3800001, false},
        {"Bessel Athens", skBessel, 37.97, 23.72, true},
        {"Bessel southern hemisphere", skBessel, -1, 23.72, false},
        {"Hatt at 100 km", skHatt, 100000, -100000, true},
        {"Hatt beyond 100 km", skHatt, 100001, 0, false},
        {"WGS84 Athens", skWgs84, 37.97, 23.72, true},
        {"WGS84 Rhodes", skWgs84, 36.43, 28.22, true},
        {"WGS84 Corfu", skWgs84, 39.62, 19.92, true},
        {"WGS84 Paris", skWgs84, 48.85, 2.35, false},
        {"WGS84 the other side of the globe", skWgs84, -37.97, -156.28, false},
        {"HTRS07 Athens", skHtrs07, 37.97, 23.72, true},
        {"HTRS07 Paris", skHtrs07, 48.85, 2.35, false},
        {"TM07 Athens", skTm07, 475760, 2203616, true},
        {"TM07 west of the correction grids", skTm07, 41599, 2203616, false},
        {"TM07 north of the correction grids", skTm07, 475760, 2659620, false},
        {"grid: no bound of its own", skEgsa, 1e9, -1e9, true},
        {"no system", skNone, 1e9, 1e9, true},
    };
    for (const RegionCase& c : cases) {
        EXPECT_EQ(InServiceRegion(c.kind, c.x, c.y), c.inside) << c.what;
    }
}

}  // namespace
}  // namespace tessaro
