/*
 * Evaluates the TM3 and Hatt projections in both directions, one point per call, with the series
 * written out term by term as a yardstick for the prepared steps. Each call rebuilds its
 * constants, through MakeArcSeries for TM3 or MakeOrigin for Hatt, so no state passes between
 * calls. Angles go in and out in degrees, with lo counted from the Athens meridian and lambda from
 * Greenwich. Inputs are taken by value, so a caller may pass the same variables as results.
 */
#include "core/tests/reference_steps.h"

#include "core/bessel_constants.h"
#include "core/extended_math.h"

#include <cmath>
#include <limits>

namespace tessaro::reference {

using namespace bessel;

namespace {

// Meridian arc series (Helmert's expansion in n = (1 - r)/(1 + r)).
struct ArcSeries {
    // r is the axis ratio b/a and n the third flattening. A0 multiplies the latitude itself; B0,
    // C0 and D0 belong to the sines of 2, 4 and 6 times the latitude.
    real r, n, A0, B0, C0, D0;
};

ArcSeries MakeArcSeries() {
    ArcSeries k{};
    k.r = std::sqrt(kOneMinusE2);
    k.n = (1.0L - k.r) / (1.0L + k.r);
    const real n = k.n;
    k.A0 = 1.0L + 2.25L * IntPower(n, 2) + 3.515625L * IntPower(n, 4);
    k.B0 = -1.5L * n - 2.8125L * IntPower(n, 3);
    k.C0 = 1.875L * IntPower(n, 2) + 3.28125L * IntPower(n, 4);
    k.D0 = -2.1875L * IntPower(n, 3);
    return k;
}

// Arc from 34 N to phi (radians), for the inverse step's G.
real MeridianArc(const ArcSeries& k, real g, real phi) {
    // Each product of a sine and a cosine stands for a difference of sines, such as 2 Sin(d)
    // Cos(sg) = sin 2phi - sin 2phi0. The arc is therefore exactly zero at the origin parallel and
    // negative south of it.
    const real d = phi - kPhi0Rad;
    const real sg = phi + kPhi0Rad;
    return g * (k.A0 * d + 2.0L * k.B0 * Sin(d) * Cos(sg) + k.C0 * Sin(2.0L * d) * Cos(2.0L * sg) +
                kTwoThirds * k.D0 * Sin(3.0L * d) * Cos(3.0L * sg));
}

}  // namespace

void BesselToUtm(real& easting, real& northing, real phi, real lambda, real lo) {
    const ArcSeries k = MakeArcSeries();
    // The same scale factor as g in UtmToBessel, where the 8 from the halved (1 + r) is moved into
    // the numerator.
    const real g = kAE / IntPower((1.0L + k.r) / 2.0L, 3);
    const real s1 = Sin(kArcSecond);

    const real phiA = std::fabs(phi);
    const real phiR = phiA * kRho;
    // The series work in arc seconds, and each power of dl is paired with the same power of s1 to
    // return to radians: one degree is 3600 here, and 3600 * s1 is about 0.01745.
    const real dl = ((lambda - kAthens) - lo) * 3600.0L;  // arc seconds

    const real s = Sin(phiR);
    const real c = Cos(phiR);
    const real t = s / c;
    const real s2 = IntPower(s, 2);
    const real c2 = IntPower(c, 2);
    const real c4 = IntPower(c2, 2);
    const real c5 = IntPower(c, 5);
    const real t2 = IntPower(t, 2);
    const real t4 = IntPower(t2, 2);

    const real nu = kA / std::sqrt(1.0L - kE2 * s2);

    const real d = (phiA - kPhi0) * kRho;
    // m is the mean of the two latitudes, so 2m, 4m and 6m equal sg, 2sg and 3sg in MeridianArc.
    const real m = (kPhi0 + phiA) * kRho / 2.0L;
    const real arc = g * (k.A0 * d + 2.0L * k.B0 * Sin(d) * Cos(2.0L * m) +
                          k.C0 * Sin(2.0L * d) * Cos(4.0L * m) +
                          kTwoThirds * k.D0 * Sin(3.0L * d) * Cos(6.0L * m));

    real north = kK0 * arc;
    // Northing takes even powers of dl and easting odd ones, so points mirrored in the central
    // meridian share a northing and lie equally far either side of the false easting.
    north += kK0 * nu * s * c * IntPower(s1, 2) * IntPower(dl, 2) / 2.0L;
    north += kK0 * nu * s * IntPower(c, 3) * IntPower(s1, 4) / 24.0L *
             (5.0L - t2 + k9Ep2 * c2 + k4Ep4 * c4) * IntPower(dl, 4);
    north += kK0 * nu * s * c5 * IntPower(s1 * dl, 6) / 720.0L *
             (61.0L - 58.0L * t2 + t4 + k270Ep2 * c2 - k330Ep2 * s2);

    real east = kK0 * nu * c * s1 * dl;
    east += kK0 * nu * IntPower(s1 * c, 3) / 6.0L * (1.0L - t2 + kEp2 * c2) * IntPower(dl, 3);
    east += kK0 * nu * c5 * IntPower(s1 * dl, 5) / 120.0L *
            (5.0L - 18.0L * t2 + t4 + k14Ep2 * c2 - k58Ep2 * s2);
    east += kFalseEasting;
    east += kK0 * nu * IntPower(s1 * c * dl, 7) / 5040.0L *
            (61.0L - 479.0L * t2 + 179.0L * t4 - t4 * t2);

    easting = east;
    northing = north;
}

void UtmToBessel(real& phi, real& lambda, real easting, real northing, real lo) {
    const ArcSeries k = MakeArcSeries();
    const real g = kEightA * kOneMinusE2 / IntPower(1.0L + k.r, 3);
    const real s1 = Sin(kArcSecond);

    // South of the origin parallel the series are taken for the mirrored
    // point; the latitude is mirrored back at the end.
    const bool south = northing < 0.0L;
    const real q0 = std::fabs(northing) / kK0;

    // Footpoint latitude by Newton's method on the meridian arc.
    real fp = q0 / g / k.A0 + kPhi0Rad;
    // A northing of 0 starts exactly on the origin parallel and settles in the first round. The
    // cap ends the loop when the steps don't shrink, as with a NaN northing, whose comparisons are
    // false.
    int rounds = 0;
    bool settled = false;
    while (rounds < 100) {
        ++rounds;
        const real f = MeridianArc(k, g, fp) - q0;
        const real df = g * (k.A0 + 2.0L * k.B0 * Cos(2.0L * fp) + 2.0L * k.C0 * Cos(4.0L * fp) +
                             2.0L * k.D0 * Cos(6.0L * fp));
        const real next = fp - f / df;
        // 1e-12 radian is some 6 micrometres of arc, but this is the size of the last step, not
        // the error left: near the root Newton's method roughly squares the error, and the newer
        // value is kept.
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
        return;
    }

    // Arc seconds from here on: the l and m coefficients divide by s1, so their products with
    // powers of q are arc seconds too.
    const real fpSec = (fp / kRho) * 3600.0L;
    const real c = Cos(fp);
    const real s = Sin(fp);
    const real t = s / c;
    const real t2 = IntPower(t, 2);
    const real s2 = IntPower(s, 2);
    const real c2 = IntPower(c, 2);
    const real nu = kA / std::sqrt(1.0L - kE2 * s2);

    // The distance from the central meridian loses its sign here; the comparisons of easting
    // further down put it back.
    const real q = std::fabs(easting - kFalseEasting);

    const real l2 = t / (2.0L * IntPower(nu, 2) * s1) / kK0 / kK0 * (1.0L + kEp2 * c2);
    const real l4 = (t / IntPower(kK0, 4)) / (24.0L * IntPower(nu, 4) * s1) *
                    (5.0L + 3.0L * t2 + k6Ep2 * c2 - k6Ep2 * s2 - 3.0L * IntPower(kEp2 * c2, 2) -
                     k9Ep4 * c2 * s2);
    const real l6 = t / (720.0L * IntPower(nu * kK0, 6) * s1) *
                    (61.0L + 90.0L * t2 + 45.0L * IntPower(t2, 2) + k107Ep2 * c2 - k162Ep2 * s2 -
                     k45Ep2 * t2 * s2);
    const real phiSec = fpSec - l2 * IntPower(q, 2) + l4 * IntPower(q, 4) - l6 * IntPower(q, 6);

    const real m1 = (1.0L / c) / (nu * s1 * kK0);
    const real m3 = (1.0L / c) / (6.0L * IntPower(nu * kK0, 3) * s1) * (1.0L + 2.0L * t2 + kEp2 * c2);
    const real m5 = (1.0L / c) / (120.0L * IntPower(nu, 5) * s1 * IntPower(kK0, 5)) *
                    (5.0L + 28.0L * t2 + 24.0L * IntPower(t2, 2) + k6Ep2 * c2 + k8Ep2 * s2);
    real dl = (m1 * q - m3 * IntPower(q, 3) + m5 * IntPower(q, 5)) / 3600.0L;

    // Far from the central meridian the seventh-order term starts to matter.
    if (dl > 3.0L) {
        dl = dl - IntPower(q / kK0 / nu, 7) / 5040.0L / s1 *
                      (61.0L + 662.0L * t2 + 1320.0L * IntPower(t2, 2) + 720.0L * IntPower(t2, 3) +
                       k107Ep2 * c2 + 440.0L * t2 * kEp2 * c2 + 336.0L * IntPower(t2, 2) * kEp2 * c2) *
                      (1.0L / c) / 3600.0L;
    }

    // Stands as it is for a point exactly on the central meridian, where neither branch below
    // applies.
    real fromAthens = lo;
    if (easting < kFalseEasting) {
        fromAthens = lo - dl;
    } else if (easting > kFalseEasting) {
        fromAthens = lo + dl;
    }

    const real lat = phiSec / 3600.0L;
    phi = south ? -lat : lat;
    lambda = fromAthens + kAthens;
}

namespace {

// Quantities of the sheet origin shared by both directions.
struct SheetOrigin {
    real phiR, lambdaR, s, c, s2, c2, w, m, n;
};

// Takes degrees, with lo from the Athens meridian. w is the root shared by both radii of
// curvature.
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

// The tests compare the Hatt steps bit for bit with the prepared ones, so regrouping factors or
// reordering sums in either direction can break them even where the algebra is equal.
void BesselToHatt(real& x, real& y, real phi, real lambda, real fo, real lo) {
    const SheetOrigin o = MakeOrigin(fo, lo);
    const real s = o.s, c = o.c, s2 = o.s2, c2 = o.c2, M = o.m, N = o.n;

    const real dp = phi * kRho - o.phiR;
    const real dl = (lambda * kRho - kAthensRad) - o.lambdaR;

    const real k1 = N * c;
    // -M * s is the rate at which the parallel's radius N * c changes with latitude: north of the
    // origin the same dl spans fewer metres.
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

    // Each term of X has an odd power of dl and each term of Y an even one, so X is zero along the
    // sheet's meridian and Y is the same on both sides of it.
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
    // Taken from the squares rather than as t * t, which may round differently in the last bit.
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
    // Radians, as offsets from the sheet origin up to fourth order in x and y. At (0, 0) the
    // corrections vanish and the origin itself comes back, apart from rounding in the conversion
    // to degrees.
    const real lat = o.phiR + a1 * y + a2 * x2 + a3 * y2 + a4 * x2 * y + a5 * IntPower(y, 3) +
                     a6 * IntPower(x, 4) + a7 * x2 * y2;
    const real lon = o.lambdaR + b1 * x + b2 * x * y + b3 * IntPower(x, 3) + b4 * x * y2 +
                     b5 * x * IntPower(y, 3) + b6 * y * IntPower(x, 3);

    phi = lat / kRho;
    lambda = lon / kRho + kAthens;
}

}  // namespace tessaro::reference
