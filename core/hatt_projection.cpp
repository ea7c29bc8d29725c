#include "core/hatt_projection.h"

#include "core/bessel_constants.h"
#include "core/extended_math.h"

#include <cmath>

namespace tessaro {

using namespace bessel;

namespace {

// Quantities of the sheet origin shared by both directions.
struct SheetOrigin {
    real phiR, lambdaR, s, c, s2, c2, w, m, n;
};

SheetOrigin MakeOrigin(real fo, real lo) {
    SheetOrigin o{};
    o.phiR = fo * kRho;
    o.lambdaR = lo * kRho;
    o.s = Sin(o.phiR);
    o.c = Cos(o.phiR);
    o.s2 = IntPower(o.s, 2);
    o.c2 = IntPower(o.c, 2);
    o.w = std::sqrt(1.0L - kE2 * o.s2);
    o.m = kAE / IntPower(o.w, 3);  // meridian radius of curvature
    o.n = kA / o.w;                // prime vertical radius of curvature
    return o;
}

}  // namespace

void BesselToHatt(real& x, real& y, real phi, real lambda, real fo, real lo) {
    const SheetOrigin o = MakeOrigin(fo, lo);
    const real s = o.s, c = o.c, s2 = o.s2, c2 = o.c2, M = o.m, N = o.n;

    const real dp = phi * kRho - o.phiR;
    const real dl = (lambda * kRho - kAthensRad) - o.lambdaR;

    const real k1 = N * c;
    const real k2 = -M * s;
    const real k3 = -M * c * (2.0L + k9Ep2 * s2) / 6.0L;
    const real k4 = -N * c * s2 / 6.0L;
    const real k5 = -N * s * (1.0L - 2.0L * s2) / 6.0L;
    const real k6 = M;
    const real k7 = N * s * c / 2.0L;
    const real k8 = k3Ep2 * IntPower(M, 2) * s * c / (2.0L * N);
    const real k9 = M * (1.0L - 4.0L * s2 + kEp2 * IntPower(c2, 2)) / 6.0L;
    const real k10 = M * kEp2 * (1.0L - 2.0L * s2) / 2.0L;
    const real k11 = N * s * c * (1.0L - 2.0L * s2) / 24.0L;
    const real k12 = -N * s * c / 3.0L;

    const real outX = k1 * dl + k2 * dl * dp + k3 * dl * IntPower(dp, 2) + k4 * IntPower(dl, 3) +
                      k5 * IntPower(dl, 3) * dp;
    const real outY = k6 * dp + k7 * IntPower(dl, 2) + k8 * IntPower(dp, 2) +
                      k9 * IntPower(dl, 2) * dp + k10 * IntPower(dp, 3) + k11 * IntPower(dl, 4) +
                      k12 * IntPower(dl, 2) * IntPower(dp, 2);
    x = outX;
    y = outY;
}

void HattToBessel(real& phi, real& lambda, real x, real y, real fo, real lo) {
    const SheetOrigin o = MakeOrigin(fo, lo);
    const real s = o.s, c = o.c, s2 = o.s2, c2 = o.c2, M = o.m, N = o.n;
    const real t = s / c;
    const real t2 = s2 / c2;

    const real a1 = 1.0L / M;
    const real a2 = -t / (2.0L * M * N);
    const real a3 = -k3Ep2 * Sin(2.0L * o.phiR) / (4.0L * M * N);
    const real a4 = -((1.0L + 3.0L * t2) - (1.0L - 10.0L * s2) * kEp2) / (6.0L * M * N * N);
    const real a5 = -(1.0L - 2.0L * s2) * kEp2 / (2.0L * M * N * M);
    const real a6 = (1.0L + 3.0L * t2) * t / (24.0L * IntPower(M * N, 2));
    const real a7 = -(2.0L + 3.0L * t2) * t / (6.0L * IntPower(M * N, 2));

    const real b1 = (1.0L / N) / c;
    const real b2 = (t / IntPower(N, 2)) / c;
    const real b3 = -t2 / (3.0L * IntPower(N, 3) * c);
    const real b4 = (1.0L + 3.0L * t2 + kEp2 * c2) / (3.0L * IntPower(N, 3) * c);
    const real b5 = (2.0L + 3.0L * t2) * s / (3.0L * IntPower(N, 4) * c2);
    const real b6 = -(1.0L + 3.0L * t2) * s / (3.0L * IntPower(N, 4) * c2);

    const real x2 = IntPower(x, 2);
    const real y2 = IntPower(y, 2);
    const real lat = o.phiR + a1 * y + a2 * x2 + a3 * y2 + a4 * x2 * y + a5 * IntPower(y, 3) +
                     a6 * IntPower(x, 4) + a7 * x2 * y2;
    const real lon = o.lambdaR + b1 * x + b2 * x * y + b3 * IntPower(x, 3) + b4 * x * y2 +
                     b5 * x * IntPower(y, 3) + b6 * y * IntPower(x, 3);

    phi = lat / kRho;
    lambda = lon / kRho + kAthens;
}

}  // namespace tessaro
