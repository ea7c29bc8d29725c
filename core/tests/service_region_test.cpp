// The region each system's points are trusted in: inside, on the edge and
// beyond it, one row per system and side.
#include "core/service_region.h"
#include "core/system_kind.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaro {
namespace {

// One point and the verdict expected for it. What x and y hold depends on the kind: metres for UTM
// and Hatt, latitude then longitude in degrees for Bessel and WGS84.
struct RegionCase {
    const char* what;
    int kind;
    real x, y;
    bool inside;
};

TEST(ServiceRegion, EachSystemTrustsItsOwnNeighbourhoodOnly) {
    // UTM's central meridian has easting 200000, so 500 km east of it is 700000: that row is
    // inside, 700001 outside. The last two rows use coordinates far past every bound in this
    // table, to show that skEgsa and skNone are not limited.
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
        {"grid: no bound of its own", skEgsa, 1e9, -1e9, true},
        {"no system", skNone, 1e9, 1e9, true},
    };
    for (const RegionCase& c : cases) {
        EXPECT_EQ(InServiceRegion(c.kind, c.x, c.y), c.inside) << c.what;
    }
}

// Every bound of every system from both sides: on the bound the point is
// trusted, a millimetre (or a nanodegree) beyond it is not.
struct RegionEdge {
    const char* what;
    int kind;
    // The coordinate not under test stays at its centre value, so a rejection can only come from
    // the bound being probed.
    real centreX, centreY;  // a point well inside
    bool onX;               // the bound limits x (else y)
    real bound;
    // The sign swaps the two probes: for UTM_west, bound -300000 and outward -1, the inside one is
    // -300000 + 0.001 = -299999.999 and the outside one -300000.001.
    int outward;  // +1: beyond is above the bound, -1: below it
    real step;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in RegionEdge's namespace;
// without it a failing case prints as raw bytes.
void PrintTo(const RegionEdge& e, std::ostream* os) { *os << e.what; }

class RegionBound : public ::testing::TestWithParam<RegionEdge> {};

TEST_P(RegionBound, HoldsOnTheBoundAndNotBeyond) {
    const RegionEdge& e = GetParam();
    const auto at = [&](real v) {
        return e.onX ? InServiceRegion(e.kind, v, e.centreY) : InServiceRegion(e.kind, e.centreX, v);
    };
    EXPECT_TRUE(at(e.bound)) << "on the bound " << static_cast<double>(e.bound);
    EXPECT_TRUE(at(e.bound - e.outward * e.step)) << "just inside";
    EXPECT_FALSE(at(e.bound + e.outward * e.step)) << "just beyond";
}

// Both steps are small enough to tell an inclusive bound from an exclusive one, yet far above the
// rounding of `real` at these magnitudes.
constexpr real kMillimetre = 0.001L;
constexpr real kNanodegree = 1e-9L;

// The lambda makes `what` part of the test's name, so it must be unique here and hold only
// letters, digits and underscores, unlike the free text in RegionCase.
INSTANTIATE_TEST_SUITE_P(
    EveryEdge, RegionBound,
    ::testing::Values(
        RegionEdge{"UTM_west", skUTM, 200000, 440000, true, -300000, -1, kMillimetre},
        RegionEdge{"UTM_east", skUTM, 200000, 440000, true, 700000, +1, kMillimetre},
        RegionEdge{"UTM_south", skUTM, 200000, 440000, false, -3800000, -1, kMillimetre},
        RegionEdge{"UTM_north", skUTM, 200000, 440000, false, 6300000, +1, kMillimetre},
        RegionEdge{"Bessel_equator", skBessel, 38, 23.7, true, 0, -1, kNanodegree},
        RegionEdge{"Bessel_pole", skBessel, 38, 23.7, true, 90, +1, kNanodegree},
        RegionEdge{"Bessel_west", skBessel, 38, 23.7, false, -180, -1, kNanodegree},
        RegionEdge{"Bessel_east", skBessel, 38, 23.7, false, 180, +1, kNanodegree},
        RegionEdge{"Hatt_west", skHatt, 0, 0, true, -100000, -1, kMillimetre},
        RegionEdge{"Hatt_east", skHatt, 0, 0, true, 100000, +1, kMillimetre},
        RegionEdge{"Hatt_south", skHatt, 0, 0, false, -100000, -1, kMillimetre},
        RegionEdge{"Hatt_north", skHatt, 0, 0, false, 100000, +1, kMillimetre},
        RegionEdge{"WGS84_south", skWgs84, 38, 23.7, true, 33, -1, kNanodegree},
        RegionEdge{"WGS84_north", skWgs84, 38, 23.7, true, 43, +1, kNanodegree},
        RegionEdge{"WGS84_west", skWgs84, 38, 23.7, false, 18, -1, kNanodegree},
        RegionEdge{"WGS84_east", skWgs84, 38, 23.7, false, 31, +1, kNanodegree}),
    [](const ::testing::TestParamInfo<RegionEdge>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace tessaro
