/*
 * Converts between Bessel latitude and longitude and plane metres about a sheet origin by two
 * polynomials, one for each direction. Both constructors take the origin's sine, cosine and radii
 * of curvature from one helper and turn them into coefficients. Apply then works on offsets from
 * the stored origin in radians, so an object serves only the origin it was built for.
 */
#include "core/hatt_series.h"

#include "core/bessel_constants.h"
#include "core/extended_math.h"

#include <cmath>

namespace tessaro {

using namespace bessel;

namespace {

// The sheet origin's latitude functions and radii of curvature.
struct OriginCurvature {
    real phiR, lambdaR, s, c, s2, c2, w, m, n;
    OriginCurvature(real fo, real lo) {
        phiR = fo * kRho;
        lambdaR = lo * kRho;
        s = Sin(phiR);
        c = Cos(phiR);
        s2 = s * s;
        c2 = c * c;
        // On the equator s is 0, so w is 1 and the radii are simply kAE and kA.
        w = std::sqrt(1.0L - kE2 * s2);
        m = kAE / IntPower(w, 3);  // meridian
        n = kA / w;                // prime vertical
    }
};

}  // namespace

HattForward::HattForward(real fo, real lo) {
    const OriginCurvature o(fo, lo);
    const real s = o.s, c = o.c, s2 = o.s2, c2 = o.c2, M = o.m, N = o.n;
    phiR_ = o.phiR;
    lambdaR_ = o.lambdaR;
    k1_ = N * c;
    k2_ = -M * s;
    k3_ = -M * c * (2.0L + k9Ep2 * s2) / 6.0L;
    k4_ = -N * c * s2 / 6.0L;
    k5_ = -N * s * (1.0L - 2.0L * s2) / 6.0L;
    k6_ = M;
    k7_ = N * s * c / 2.0L;
    k8_ = k3Ep2 * IntPower(M, 2) * s * c / (2.0L * N);
    k9_ = M * (1.0L - 4.0L * s2 + kEp2 * IntPower(c2, 2)) / 6.0L;
    k10_ = M * kEp2 * (1.0L - 2.0L * s2) / 2.0L;
    k11_ = N * s * c * (1.0L - 2.0L * s2) / 24.0L;
    k12_ = -N * s * c / 3.0L;
}

void HattForward::Apply(real& x, real& y, real phi, real lambda) const {
    const real dp = phi * kRho - phiR_;
    // lambda counts from Greenwich but lambdaR_ from Athens, so the Athens longitude comes off
    // before the two are compared.
    const real dl = (lambda * kRho - kAthensRad) - lambdaR_;
    const real dp2 = dp * dp;
    const real dl2 = dl * dl;
    const real dl3 = dl * dl2;

    // X has only odd powers of dl and Y only even ones: points mirrored in the origin's meridian
    // get opposite X and equal Y, and dl = 0 gives X = 0.
    const real outX = k1_ * dl + k2_ * dl * dp + k3_ * dl * dp2 + k4_ * dl3 + k5_ * dl3 * dp;
    const real outY = k6_ * dp + k7_ * dl2 + k8_ * dp2 + k9_ * dl2 * dp + k10_ * (dp * dp2) +
                      k11_ * (dl2 * dl2) + k12_ * dl2 * dp2;
    x = outX;
    y = outY;
}

HattInverse::HattInverse(real fo, real lo) {
    const OriginCurvature o(fo, lo);
    const real s = o.s, c = o.c, s2 = o.s2, c2 = o.c2, M = o.m, N = o.n;
    // The origin must lie away from the poles, where c goes to 0 and these divisions break down.
    const real t = s / c;
    const real t2 = s2 / c2;
    phiR_ = o.phiR;
    lambdaR_ = o.lambdaR;

    // To first order this undoes the forward step: a1_ is the reciprocal of its k6_, b1_ that of
    // its k1_.
    a1_ = 1.0L / M;
    a2_ = -t / (2.0L * M * N);
    a3_ = -k3Ep2 * Sin(2.0L * o.phiR) / (4.0L * M * N);
    a4_ = -((1.0L + 3.0L * t2) - (1.0L - 10.0L * s2) * kEp2) / (6.0L * M * N * N);
    a5_ = -(1.0L - 2.0L * s2) * kEp2 / (2.0L * M * N * M);
    a6_ = (1.0L + 3.0L * t2) * t / (24.0L * IntPower(M * N, 2));
    a7_ = -(2.0L + 3.0L * t2) * t / (6.0L * IntPower(M * N, 2));

    b1_ = (1.0L / N) / c;
    b2_ = (t / IntPower(N, 2)) / c;
    b3_ = -t2 / (3.0L * IntPower(N, 3) * c);
    b4_ = (1.0L + 3.0L * t2 + kEp2 * c2) / (3.0L * IntPower(N, 3) * c);
    b5_ = (2.0L + 3.0L * t2) * s / (3.0L * IntPower(N, 4) * c2);
    b6_ = -(1.0L + 3.0L * t2) * s / (3.0L * IntPower(N, 4) * c2);
}

void HattInverse::Apply(real& phi, real& lambda, real x, real y) const {
    const real x2 = x * x;
    const real y2 = y * y;
    const real x3 = x * x2;
    const real lat = phiR_ + a1_ * y + a2_ * x2 + a3_ * y2 + a4_ * x2 * y + a5_ * (y * y2) +
                     a6_ * (x2 * x2) + a7_ * x2 * y2;
    const real lon = lambdaR_ + b1_ * x + b2_ * x * y + b3_ * x3 + b4_ * x * y2 +
                     b5_ * x * (y * y2) + b6_ * y * x3;
    phi = lat / kRho;
    // Back to degrees, then from Athens to Greenwich; x = 0 gives the origin's own longitude plus
    // kAthens.
    lambda = lon / kRho + kAthens;
}

}  // namespace tessaro
