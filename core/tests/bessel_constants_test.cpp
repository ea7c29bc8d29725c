// The derived Bessel constants recomputed from the defining ones (a, e^2, the
// Athens meridian, the TM3 origin). Each literal is the correctly rounded
// exact value (tools/constants/make_bessel_constants.py prints them); the
// recomputation rounds once or twice on the way, so a unit in the last
// place is allowed, and a wrong digit anywhere shows up as thousands.
#include "core/bessel_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace tessaro::bessel {
namespace {

// Scaling by a power of two is exact, so these hold to the bit.
static_assert(kEightA == 8.0L * kA);
static_assert(kPhi0 == 34.0L);

struct Derived {
    std::string name;
    real literal;
    real recomputed;
};

void PrintTo(const Derived& d, std::ostream* os) { *os << d.name; }

real UnitsInLastPlace(real a, real b) {
    const real ulp = std::nextafter(a, a + std::fabs(a)) - a;
    return std::fabs(a - b) / ulp;
}

class DerivedConstant : public ::testing::TestWithParam<Derived> {};

TEST_P(DerivedConstant, IsTheDefiningValuesWorkedOut) {
    const Derived& d = GetParam();
    EXPECT_LE(UnitsInLastPlace(d.literal, d.recomputed), 1.0L)
        << d.name << ": literal " << static_cast<double>(d.literal) << ", recomputed "
        << static_cast<double>(d.recomputed);
}

const real kPi = std::numbers::pi_v<real>;
const real kEp2Recomputed = kE2 / (1.0L - kE2);

INSTANTIATE_TEST_SUITE_P(
    Bessel, DerivedConstant,
    ::testing::Values(
        Derived{"kRho", kRho, kPi / 180.0L}, Derived{"kAE", kAE, kA * (1.0L - kE2)},
        Derived{"kOneMinusE2", kOneMinusE2, 1.0L - kE2}, Derived{"kEp2", kEp2, kEp2Recomputed},
        Derived{"kAthensRad", kAthensRad, kAthens * (kPi / 180.0L)},
        Derived{"kPhi0Rad", kPhi0Rad, kPhi0 * (kPi / 180.0L)},
        Derived{"kArcSecond", kArcSecond, kPi / 648000.0L}, Derived{"kTwoThirds", kTwoThirds, 2.0L / 3.0L},
        Derived{"k3Ep2", k3Ep2, 3.0L * kEp2Recomputed}, Derived{"k6Ep2", k6Ep2, 6.0L * kEp2Recomputed},
        Derived{"k8Ep2", k8Ep2, 8.0L * kEp2Recomputed}, Derived{"k9Ep2", k9Ep2, 9.0L * kEp2Recomputed},
        Derived{"k14Ep2", k14Ep2, 14.0L * kEp2Recomputed}, Derived{"k45Ep2", k45Ep2, 45.0L * kEp2Recomputed},
        Derived{"k58Ep2", k58Ep2, 58.0L * kEp2Recomputed}, Derived{"k107Ep2", k107Ep2, 107.0L * kEp2Recomputed},
        Derived{"k162Ep2", k162Ep2, 162.0L * kEp2Recomputed}, Derived{"k270Ep2", k270Ep2, 270.0L * kEp2Recomputed},
        Derived{"k330Ep2", k330Ep2, 330.0L * kEp2Recomputed},
        Derived{"k4Ep4", k4Ep4, 4.0L * kEp2Recomputed * kEp2Recomputed},
        Derived{"k9Ep4", k9Ep4, 9.0L * kEp2Recomputed * kEp2Recomputed}),
    [](const ::testing::TestParamInfo<Derived>& info) { return info.param.name; });

}  // namespace
}  // namespace tessaro::bessel
