// The prepared steps (and the step functions built on them) against the
// plain per-point evaluation: the TM3 steps, with their own sine/cosine and
// rearranged series, within 1e-9 m and 1e-14 degree on 100 000 points of
// every zone and on points far outside it; the Hatt steps bit for bit.
#include "core/bessel_constants.h"
#include "core/hatt_projection.h"
#include "core/hatt_series.h"
#include "core/tests/reference_steps.h"
#include "core/tm3_projection.h"
#include "core/tm3_series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <vector>

namespace tessaro {
namespace {

using bessel::kAthens;

// The 80 bits of the value (the rest of a long double's storage is padding).
bool SameBits(real a, real b) { return std::memcmp(&a, &b, 10) == 0; }

class Sequence {
public:
    explicit Sequence(std::uint64_t seed) : state_(seed) {}
    real Next(real lo, real hi) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return lo + (hi - lo) * static_cast<real>(state_ >> 11) / 9007199254740992.0L;
    }

private:
    std::uint64_t state_;
};

struct Pair {
    real a, b;
};

std::vector<Pair> Cloud(std::uint64_t seed, int count, real aLo, real aHi, real bLo, real bHi) {
    Sequence s(seed);
    std::vector<Pair> v;
    for (int i = 0; i < count; ++i) v.push_back({s.Next(aLo, aHi), s.Next(bLo, bHi)});
    return v;
}

constexpr real kZones[] = {-3.0L, 0.0L, 3.0L, 1.7L};

constexpr real kMetres = 1e-9L;    // largest difference of a coordinate in metres
constexpr real kDegrees = 1e-14L;  // of an angle in degrees

// Both NaN, or both finite and within `tolerance`. Values far beyond the
// systems' range (a latitude of 9e8 degrees from a northing of 1e14 m) carry
// rounding noise of their own size: there the tolerance grows with them.
bool Agree(real expected, real got, real tolerance) {
    if (std::isnan(expected) || std::isnan(got)) return std::isnan(expected) && std::isnan(got);
    const real range = tolerance == kMetres ? 1e7L : 1e3L;
    return std::fabs(expected - got) <= tolerance * std::max(1.0L, std::fabs(expected) / range);
}

// The same two checks as assertion results that name the value and show both
// sides, so a failure says which coordinate of which pair went wrong.
::testing::AssertionResult Agrees(const char* what, real expected, real got, real tolerance) {
    if (Agree(expected, got, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << ": expected " << std::setprecision(21) << expected << ", got "
                                         << got << " (difference " << (got - expected) << ")";
}
::testing::AssertionResult Identical(const char* what, real expected, real got) {
    if (SameBits(expected, got)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << ": not the same bits, " << std::setprecision(21) << expected
                                         << " against " << got;
}

// Points of a zone: latitudes 34-42 N, 1.6 degrees either side of the
// central meridian.
std::vector<Pair> ZoneAngles(std::uint64_t seed, real lo) {
    return Cloud(seed, 100000, 34.0L, 42.0L, kAthens + lo - 1.6L, kAthens + lo + 1.6L);
}
std::vector<Pair> ZoneMetres(std::uint64_t seed) {
    return Cloud(seed, 100000, 200000.0L - 150000.0L, 200000.0L + 150000.0L, 0.0L, 900000.0L);
}

TEST(PreparedSteps, Tm3ForwardAgreesWithPlainEvaluation) {
    for (real lo : kZones) {
        std::vector<Pair> points = ZoneAngles(13, lo);
        const std::vector<Pair> far = Cloud(11, 4000, -45.0L, 62.0L, kAthens + lo - 4.5L, kAthens + lo + 4.5L);
        points.insert(points.end(), far.begin(), far.end());
        points.push_back({34.0L, kAthens + lo});
        points.push_back({0.0L, kAthens});
        points.push_back({-38.0L, kAthens + lo + 0.5L});
        points.push_back({90.0L, kAthens});
        const Tm3Forward prepared(lo);
        for (const Pair& p : points) {
            real e0, n0, e1, n1, e2, n2;
            reference::BesselToUtm(e0, n0, p.a, p.b, lo);
            prepared.Apply(e1, n1, p.a, p.b);
            BesselToUtm(e2, n2, p.a, p.b, 0.0L, lo);
            const auto where = [&] {
                return ::testing::Message() << "phi " << static_cast<double>(p.a) << " lambda "
                                            << static_cast<double>(p.b) << " zone " << static_cast<double>(lo);
            };
            ASSERT_TRUE(Agrees("easting, prepared against the literal terms", e0, e1, kMetres)) << where();
            ASSERT_TRUE(Agrees("northing, prepared against the literal terms", n0, n1, kMetres)) << where();
            ASSERT_TRUE(Identical("easting, prepared against the step", e1, e2)) << where();
            ASSERT_TRUE(Identical("northing, prepared against the step", n1, n2)) << where();
        }
    }
}

TEST(PreparedSteps, Tm3InverseAgreesWithPlainEvaluation) {
    for (real lo : kZones) {
        std::vector<Pair> points = ZoneMetres(29);
        const std::vector<Pair> far = Cloud(23, 4000, -150000.0L, 550000.0L, -900000.0L, 3200000.0L);
        points.insert(points.end(), far.begin(), far.end());
        points.push_back({200000.0L, 0.0L});
        points.push_back({200000.0L, 4321987.5L});
        points.push_back({-310000.0L, 900000.0L});  // beyond 3 degrees: seventh-order term
        points.push_back({200000.0L, -1.0e14L});    // latitude of some 1e9 degrees
        const Tm3Inverse prepared(lo);
        for (const Pair& p : points) {
            real f0, l0, f1, l1, f2, l2;
            reference::UtmToBessel(f0, l0, p.a, p.b, lo);
            prepared.Apply(f1, l1, p.a, p.b);
            UtmToBessel(f2, l2, p.a, p.b, 0.0L, lo);
            const auto where = [&] {
                return ::testing::Message() << "easting " << static_cast<double>(p.a) << " northing "
                                            << static_cast<double>(p.b) << " zone " << static_cast<double>(lo);
            };
            ASSERT_TRUE(Agrees("latitude, prepared against the literal terms", f0, f1, kDegrees)) << where();
            ASSERT_TRUE(Agrees("longitude, prepared against the literal terms", l0, l1, kDegrees)) << where();
            ASSERT_TRUE(Identical("latitude, prepared against the step", f1, f2)) << where();
            ASSERT_TRUE(Identical("longitude, prepared against the step", l1, l2)) << where();
        }
    }
}

// The forward step turns the sine and cosine of the nearest eighth of a
// degree: on and beside the midpoints between two of them, at the poles and
// past the last anchor (where the general sine takes over).
TEST(PreparedSteps, Tm3ForwardHoldsWhereItsLatitudeAnchorsChange) {
    std::vector<real> latitudes = {0.0L, 1e-12L, 90.0L, 90.0L + 1.0L / 16, 90.0L + 1.0L / 16 + 1e-15L, 90.1L};
    for (real half : {0.5L, 33.5L, 271.5L, 335.5L, 719.5L, 720.5L}) {
        for (real nudge : {-1e-15L, 0.0L, 1e-15L, -1e-3L, 1e-3L}) latitudes.push_back(half / 8 + nudge);
    }
    const Tm3Forward prepared(0.0L);
    for (real phi : latitudes) {
        for (real sign : {1.0L, -1.0L}) {
            for (real dl : {0.0L, -1.55L, 1.55L}) {
                const real lambda = kAthens + dl;
                real e0, n0, e1, n1;
                reference::BesselToUtm(e0, n0, sign * phi, lambda, 0.0L);
                prepared.Apply(e1, n1, sign * phi, lambda);
                const auto where = [&] {
                    return ::testing::Message() << std::setprecision(21) << "phi " << sign * phi << " lambda " << lambda;
                };
                ASSERT_TRUE(Agrees("easting", e0, e1, kMetres)) << where();
                ASSERT_TRUE(Agrees("northing", n0, n1, kMetres)) << where();
            }
        }
    }
}

// The inverse takes the footpoint from the nearest of a row of anchors 8192 m
// of arc apart: on and beside the midpoints between two of them (where the
// nearest one changes) and at the end of the row, either anchor or the
// general series must give the same latitude as the literal terms.
TEST(PreparedSteps, Tm3InverseHoldsWhereItsFootpointAnchorsChange) {
    constexpr real kStep = 8192.0L;
    std::vector<real> arcs;
    for (real half : {0.5L, 1.5L, 37.5L, 64.5L, 127.5L, 128.5L, 129.5L}) {
        for (real nudge : {-1e-9L, 0.0L, 1e-9L, -0.5L, 0.5L}) arcs.push_back(half * kStep + nudge);
    }
    for (real arc : {0.0L, 1e-9L, 4095.0L, kStep, 128 * kStep}) arcs.push_back(arc);
    const Tm3Inverse prepared(0.0L);
    for (real arc : arcs) {
        for (real sign : {1.0L, -1.0L}) {
            const real northing = sign * arc * bessel::kK0;
            for (real easting : {200000.0L, 61234.5L, 338765.5L}) {
                real f0, l0, f1, l1;
                reference::UtmToBessel(f0, l0, easting, northing, 0.0L);
                prepared.Apply(f1, l1, easting, northing);
                const auto where = [&] {
                    return ::testing::Message() << std::setprecision(21) << "easting " << easting << " northing "
                                                << northing;
                };
                ASSERT_TRUE(Agrees("latitude", f0, f1, kDegrees)) << where();
                ASSERT_TRUE(Agrees("longitude", l0, l1, kDegrees)) << where();
            }
        }
    }
}

TEST(PreparedSteps, HattStepsMatchPlainEvaluation) {
    const std::vector<Pair> sheets = Cloud(37, 12, 34.0L, 42.0L, -3.5L, 3.5L);
    for (const Pair& sheet : sheets) {
        const real fo = sheet.a, lo = sheet.b;
        std::vector<Pair> angles = Cloud(41, 1500, fo - 0.6L, fo + 0.6L, kAthens + lo - 0.6L, kAthens + lo + 0.6L);
        angles.push_back({fo, kAthens + lo});
        const HattForward forward(fo, lo);
        for (const Pair& p : angles) {
            real x0, y0, x1, y1, x2, y2;
            reference::BesselToHatt(x0, y0, p.a, p.b, fo, lo);
            forward.Apply(x1, y1, p.a, p.b);
            BesselToHatt(x2, y2, p.a, p.b, fo, lo);
            const auto where = [&] {
                return ::testing::Message() << "phi " << static_cast<double>(p.a) << " lambda " << static_cast<double>(p.b);
            };
            ASSERT_TRUE(Identical("Hatt X, prepared against the literal terms", x0, x1)) << where();
            ASSERT_TRUE(Identical("Hatt Y, prepared against the literal terms", y0, y1)) << where();
            ASSERT_TRUE(Identical("Hatt X, the step against the literal terms", x0, x2)) << where();
            ASSERT_TRUE(Identical("Hatt Y, the step against the literal terms", y0, y2)) << where();
        }
        std::vector<Pair> plane = Cloud(43, 1500, -60000.0L, 60000.0L, -60000.0L, 60000.0L);
        plane.push_back({0.0L, 0.0L});
        const HattInverse inverse(fo, lo);
        for (const Pair& p : plane) {
            real f0, l0, f1, l1, f2, l2;
            reference::HattToBessel(f0, l0, p.a, p.b, fo, lo);
            inverse.Apply(f1, l1, p.a, p.b);
            HattToBessel(f2, l2, p.a, p.b, fo, lo);
            const auto where = [&] {
                return ::testing::Message() << "X " << static_cast<double>(p.a) << " Y " << static_cast<double>(p.b);
            };
            ASSERT_TRUE(Identical("latitude, prepared against the literal terms", f0, f1)) << where();
            ASSERT_TRUE(Identical("longitude, prepared against the literal terms", l0, l1)) << where();
            ASSERT_TRUE(Identical("latitude, the step against the literal terms", f0, f2)) << where();
            ASSERT_TRUE(Identical("longitude, the step against the literal terms", l0, l2)) << where();
        }
    }
}

}  // namespace
}  // namespace tessaro
