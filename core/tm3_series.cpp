#include "core/tm3_series.h"

#include "core/bessel_constants.h"
#include "core/extended_math.h"
#include "core/tm3_projection.h"  // kFootpointRoundLimit

#include <cmath>
#include <limits>

namespace tessaro {

using namespace bessel;

MeridianArcSeries::MeridianArcSeries() {
    r = std::sqrt(kOneMinusE2);
    n = (1.0L - r) / (1.0L + r);
    A0 = 1.0L + 2.25L * IntPower(n, 2) + 3.515625L * IntPower(n, 4);
    B0 = -1.5L * n - 2.8125L * IntPower(n, 3);
    C0 = 1.875L * IntPower(n, 2) + 3.28125L * IntPower(n, 4);
    D0 = -2.1875L * IntPower(n, 3);
}

Tm3Forward::Tm3Forward(real zoneOffset)
    : lo_(zoneOffset),
      g_(kAE / IntPower((1.0L + k_.r) / 2.0L, 3)),
      s1_(Sin(kArcSecond)),
      s1Squared_(IntPower(s1_, 2)),
      s1Fourth_(IntPower(s1_, 4)) {}

void Tm3Forward::Apply(real& easting, real& northing, real phi, real lambda) const {
    const real s1 = s1_;
    const real phiA = std::fabs(phi);
    const real phiR = phiA * kRho;
    const real dl = ((lambda - kAthens) - lo_) * 3600.0L;  // arc seconds

    const real s = Sin(phiR);
    const real c = Cos(phiR);
    const real t = s / c;
    const real s2 = s * s;
    const real c2 = c * c;
    const real c4 = c2 * c2;
    const real c5 = c * IntPower(c, 4);
    const real t2 = t * t;
    const real t4 = t2 * t2;

    const real nu = kA / std::sqrt(1.0L - kE2 * s2);

    const real d = (phiA - kPhi0) * kRho;
    const real m = (kPhi0 + phiA) * kRho / 2.0L;
    const real arc = g_ * (k_.A0 * d + 2.0L * k_.B0 * Sin(d) * Cos(2.0L * m) +
                           k_.C0 * Sin(2.0L * d) * Cos(4.0L * m) +
                           kTwoThirds * k_.D0 * Sin(3.0L * d) * Cos(6.0L * m));

    real north = kK0 * arc;
    north += kK0 * nu * s * c * s1Squared_ * (dl * dl) / 2.0L;
    north += kK0 * nu * s * (c * (c * c)) * s1Fourth_ / 24.0L * (5.0L - t2 + k9Ep2 * c2 + k4Ep4 * c4) *
             IntPower(dl, 4);
    north += kK0 * nu * s * c5 * IntPower(s1 * dl, 6) / 720.0L *
             (61.0L - 58.0L * t2 + t4 + k270Ep2 * c2 - k330Ep2 * s2);

    real east = kK0 * nu * c * s1 * dl;
    east += kK0 * nu * IntPower(s1 * c, 3) / 6.0L * (1.0L - t2 + kEp2 * c2) * IntPower(dl, 3);
    east += kK0 * nu * c5 * IntPower(s1 * dl, 5) / 120.0L *
            (5.0L - 18.0L * t2 + t4 + k14Ep2 * c2 - k58Ep2 * s2);
    east += kFalseEasting;
    east += kK0 * nu * IntPower(s1 * c * dl, 7) / 5040.0L * (61.0L - 479.0L * t2 + 179.0L * t4 - t4 * t2);

    easting = east;
    northing = north;
}

Tm3Inverse::Tm3Inverse(real zoneOffset)
    : lo_(zoneOffset), g_(kEightA * kOneMinusE2 / IntPower(1.0L + k_.r, 3)), s1_(Sin(kArcSecond)) {}

real Tm3Inverse::MeridianArc(real phi) const {
    const real d = phi - kPhi0Rad;
    const real sg = phi + kPhi0Rad;
    return g_ * (k_.A0 * d + 2.0L * k_.B0 * Sin(d) * Cos(sg) + k_.C0 * Sin(2.0L * d) * Cos(2.0L * sg) +
                 kTwoThirds * k_.D0 * Sin(3.0L * d) * Cos(3.0L * sg));
}

int Tm3Inverse::Apply(real& phi, real& lambda, real easting, real northing) const {
    const real s1 = s1_;
    const bool south = northing < 0.0L;
    const real q0 = std::fabs(northing) / kK0;

    real fp = q0 / g_ / k_.A0 + kPhi0Rad;
    int rounds = 0;
    bool settled = false;
    while (rounds < kFootpointRoundLimit) {
        ++rounds;
        const real f = MeridianArc(fp) - q0;
        const real df = g_ * (k_.A0 + 2.0L * k_.B0 * Cos(2.0L * fp) + 2.0L * k_.C0 * Cos(4.0L * fp) +
                              2.0L * k_.D0 * Cos(6.0L * fp));
        const real next = fp - f / df;
        if (std::fabs(next - fp) <= 1e-12L) {
            fp = next;
            settled = true;
            break;
        }
        fp = next;
    }
    if (!settled) {
        phi = std::numeric_limits<real>::quiet_NaN();
        lambda = std::numeric_limits<real>::quiet_NaN();
        return rounds;
    }

    const real fpSec = (fp / kRho) * 3600.0L;
    const real c = Cos(fp);
    const real s = Sin(fp);
    const real t = s / c;
    const real t2 = t * t;
    const real s2 = s * s;
    const real c2 = c * c;
    const real nu = kA / std::sqrt(1.0L - kE2 * s2);

    const real q = std::fabs(easting - kFalseEasting);
    const real q2 = q * q;

    const real l2 = t / (2.0L * (nu * nu) * s1) / kK0 / kK0 * (1.0L + kEp2 * c2);
    const real l4 = (t / IntPower(kK0, 4)) / (24.0L * IntPower(nu, 4) * s1) *
                    (5.0L + 3.0L * t2 + k6Ep2 * c2 - k6Ep2 * s2 - 3.0L * IntPower(kEp2 * c2, 2) -
                     k9Ep4 * c2 * s2);
    const real l6 = t / (720.0L * IntPower(nu * kK0, 6) * s1) *
                    (61.0L + 90.0L * t2 + 45.0L * (t2 * t2) + k107Ep2 * c2 - k162Ep2 * s2 -
                     k45Ep2 * t2 * s2);
    const real phiSec = fpSec - l2 * q2 + l4 * IntPower(q, 4) - l6 * IntPower(q, 6);

    const real m1 = (1.0L / c) / (nu * s1 * kK0);
    const real m3 = (1.0L / c) / (6.0L * IntPower(nu * kK0, 3) * s1) * (1.0L + 2.0L * t2 + kEp2 * c2);
    const real m5 = (1.0L / c) / (120.0L * IntPower(nu, 5) * s1 * IntPower(kK0, 5)) *
                    (5.0L + 28.0L * t2 + 24.0L * (t2 * t2) + k6Ep2 * c2 + k8Ep2 * s2);
    real dl = (m1 * q - m3 * IntPower(q, 3) + m5 * IntPower(q, 5)) / 3600.0L;

    if (dl > 3.0L) {
        dl = dl - IntPower(q / kK0 / nu, 7) / 5040.0L / s1 *
                      (61.0L + 662.0L * t2 + 1320.0L * (t2 * t2) + 720.0L * IntPower(t2, 3) +
                       k107Ep2 * c2 + 440.0L * t2 * kEp2 * c2 + 336.0L * (t2 * t2) * kEp2 * c2) *
                      (1.0L / c) / 3600.0L;
    }

    real fromAthens = lo_;
    if (easting < kFalseEasting) {
        fromAthens = lo_ - dl;
    } else if (easting > kFalseEasting) {
        fromAthens = lo_ + dl;
    }

    const real lat = phiSec / 3600.0L;
    phi = south ? -lat : lat;
    lambda = fromAthens + kAthens;
    return rounds;
}

}  // namespace tessaro
