#include "core/hepos_transformation.h"

#include "core/extended_math.h"
#include "core/grs80_transverse_mercator.h"

#include <cmath>
#include <numbers>

namespace tessaro {

namespace {

// The lengths here are far from overflow and underflow: the plain root is
// exact enough and several times cheaper than hypotl's careful scaling.
inline real Hypot(real a, real b) { return std::sqrt(a * a + b * b); }

constexpr real kDegree = std::numbers::pi_v<real> / 180.0L;
constexpr real kArcSecond = kDegree / 3600.0L;
constexpr real kE2 = kGrs80F * (2.0L - kGrs80F);

// HTRS07 -> GGRS87, coordinate-frame rotation convention.
constexpr real kTx = 203.437L, kTy = -73.461L, kTz = -243.594L;  // metres
constexpr real kRx = -0.170L * kArcSecond, kRy = -0.060L * kArcSecond, kRz = -0.151L * kArcSecond;
constexpr real kScale = 1.0L + -0.294e-6L;

// The rotation matrix of the small-angle form (as PROJ's helmert without +exact).
constexpr real kR[3][3] = {
    {1.0L, kRz, -kRy},
    {-kRz, 1.0L, kRx},
    {kRy, -kRx, 1.0L},
};

thread_local int lastInverseRounds = 0;

// Enough rounds for any point the grids cover (each gains about five digits).
constexpr int kInverseRoundLimit = 12;
constexpr real kSettled = 1e-7L;  // metres: stop refining below this

}  // namespace

void Grs80ToGeocentric(real phi, real lambda, real h, real& x, real& y, real& z) {
    real sp, cp, sl, cl;
    SinCos(phi * kDegree, sp, cp);
    SinCos(lambda * kDegree, sl, cl);
    const real nu = kGrs80A / std::sqrt(1.0L - kE2 * sp * sp);
    x = (nu + h) * cp * cl;
    y = (nu + h) * cp * sl;
    z = (nu * (1.0L - kE2) + h) * sp;
}

namespace {

// Geodetic latitude of a geocentric point by `rounds` rounds of Bowring's
// formula (Bowring, Survey Review 23, 1976): at heights from -100 m to
// 10 km over Greece one round is within 1e-6 m of the exact latitude, a
// second takes it below the 80-bit resolution. Gives its sine and cosine,
// and its tangent as num / den.
[[gnu::always_inline]] inline void BowringLatitude(real p, real z, int rounds, real& sp, real& cp, real& num, real& den) {
    constexpr real b = kGrs80A * (1.0L - kGrs80F);
    constexpr real ep2 = kE2 / (1.0L - kE2);
    // Only the direction of each latitude is needed between the rounds: its
    // tangent as a fraction, normalised.
    real sb = z * kGrs80A, cb = p * b;  // direction of the reduced latitude
    num = 0, den = 1, sp = 0, cp = 1;
    for (int round = 0; round < rounds; ++round) {
        const real ir = 1 / Hypot(sb, cb);
        const real s = sb * ir, c = cb * ir;
        num = z + ep2 * b * s * s * s;
        den = p - kE2 * kGrs80A * c * c * c;
        const real iq = 1 / Hypot(num, den);
        sp = num * iq;
        cp = den * iq;
        // The reduced latitude of that latitude: tan(beta) = (1 - f) tan(phi).
        sb = (1.0L - kGrs80F) * sp;
        cb = cp;
    }
}

// Geocentric from a latitude and longitude given by their sines and cosines,
// the longitude from `tm`'s central meridian.
[[gnu::always_inline]] inline void GeocentricFromTrig(const Grs80TransverseMercator& tm, const Grs80TransverseMercator::Trig& g, real h,
                        real& x, real& y, real& z) {
    const real sl = tm.SinLon0() * g.cosDLam + tm.CosLon0() * g.sinDLam;
    const real cl = tm.CosLon0() * g.cosDLam - tm.SinLon0() * g.sinDLam;
    const real nu = kGrs80A / std::sqrt(1.0L - kE2 * g.sinPhi * g.sinPhi);
    x = (nu + h) * g.cosPhi * cl;
    y = (nu + h) * g.cosPhi * sl;
    z = (nu * (1.0L - kE2) + h) * g.sinPhi;
}

// The inverse, without the height (the steps do not need it), and with one
// round of Bowring's formula: its micrometre is far inside the 0.1 mm the
// transformation is held to.
[[gnu::always_inline]] inline void TrigFromGeocentric(const Grs80TransverseMercator& tm, real x, real y, real z,
                        Grs80TransverseMercator::Trig& g) {
    const real p = Hypot(x, y), ip = 1 / p;
    const real cl = x * ip, sl = y * ip;
    g.sinDLam = sl * tm.CosLon0() - cl * tm.SinLon0();
    g.cosDLam = cl * tm.CosLon0() + sl * tm.SinLon0();
    real num, den;
    BowringLatitude(p, z, 1, g.sinPhi, g.cosPhi, num, den);
}

}  // namespace

void GeocentricToGrs80(real x, real y, real z, real& phi, real& lambda, real& h) {
    const real p = Hypot(x, y);
    lambda = std::atan2(y, x) / kDegree;
    real sp, cp, num, den;
    BowringLatitude(p, z, 2, sp, cp, num, den);
    const real nu = kGrs80A / std::sqrt(1.0L - kE2 * sp * sp);
    // Height along the normal, well conditioned at every latitude.
    h = p * cp + z * sp - kGrs80A * kGrs80A / nu;
    phi = std::atan2(num, den) / kDegree;
}

namespace {
// The parameters as doubles, the scale as its difference from 1: their
// rounding moves no point by more than 1e-13 m, and the x87 loads doubles
// several times faster than 80-bit constants.
constexpr double kTxD = static_cast<double>(kTx), kTyD = static_cast<double>(kTy), kTzD = static_cast<double>(kTz);
constexpr double kRxD = static_cast<double>(kRx), kRyD = static_cast<double>(kRy), kRzD = static_cast<double>(kRz);
constexpr double kScaleMinusOne = -0.294e-6;

// Inline in the steps below: an 80-bit argument or result passed to a call
// goes through memory.
[[gnu::always_inline]] inline void HelmertForward(real x, real y, real z, real& gx, real& gy, real& gz) {
    const real ax = x + kRzD * y - kRyD * z;
    const real ay = y - kRzD * x + kRxD * z;
    const real az = z + kRyD * x - kRxD * y;
    gx = kTxD + (ax + kScaleMinusOne * ax);
    gy = kTyD + (ay + kScaleMinusOne * ay);
    gz = kTzD + (az + kScaleMinusOne * az);
}

}  // namespace

void Htrs07ToGgrs87Geocentric(real x, real y, real z, real& gx, real& gy, real& gz) {
    HelmertForward(x, y, z, gx, gy, gz);
}

namespace {

// R^-1 / scale by the adjugate (R is not orthogonal in the small-angle
// form), worked out once; kept as its difference from the identity, in
// doubles (below 1e-6, so their rounding is below 1e-22).
struct InverseHelmert {
    double m[3][3];
};
constexpr InverseHelmert MakeInverseHelmert() {
    const auto& m = kR;
    const real c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const real c01 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    const real c02 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    const real det = (m[0][0] * c00 + m[0][1] * c01 + m[0][2] * c02) * kScale;
    const real inv[3][3] = {
        {c00 / det, (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det, (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det},
        {c01 / det, (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det, (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det},
        {c02 / det, (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det, (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det},
    };
    InverseHelmert h{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) h.m[i][j] = static_cast<double>(inv[i][j] - (i == j ? 1.0L : 0.0L));
    return h;
}
constexpr InverseHelmert kInverse = MakeInverseHelmert();

}  // namespace

namespace {
[[gnu::always_inline]] inline void HelmertInverse(real gx, real gy, real gz, real& x, real& y, real& z) {
    const real b0 = gx - kTxD, b1 = gy - kTyD, b2 = gz - kTzD;
    const auto& m = kInverse.m;
    x = b0 + (m[0][0] * b0 + m[0][1] * b1 + m[0][2] * b2);
    y = b1 + (m[1][0] * b0 + m[1][1] * b1 + m[1][2] * b2);
    z = b2 + (m[2][0] * b0 + m[2][1] * b1 + m[2][2] * b2);
}
}  // namespace

void Ggrs87ToHtrs07Geocentric(real gx, real gy, real gz, real& x, real& y, real& z) {
    HelmertInverse(gx, gy, gz, x, y, z);
}

// The angles go from step to step as sines and cosines: no angle is formed
// between the two projections.
namespace {
[[gnu::always_inline]] inline void ForwardSteps(real e, real n, real h, real& x, real& y) {
    const Grs80TransverseMercator &from = Tm07Projection(), &to = EgsaProjection();
    Grs80TransverseMercator::Trig g;
    real cx, cy, cz, gx, gy, gz;
    from.InverseTrig(e, n, g);
    GeocentricFromTrig(from, g, h, cx, cy, cz);
    HelmertForward(cx, cy, cz, gx, gy, gz);
    TrigFromGeocentric(to, gx, gy, gz, g);
    to.ForwardTrig(g, x, y);
}
}  // namespace

void Tm07ToEgsaWithoutCorrection(real e, real n, real h, real& x, real& y) { ForwardSteps(e, n, h, x, y); }

void EgsaToTm07WithoutCorrection(real x, real y, real h, real& e, real& n) {
    const Grs80TransverseMercator &from = EgsaProjection(), &to = Tm07Projection();
    Grs80TransverseMercator::Trig g;
    real cx, cy, cz, gx, gy, gz;
    from.InverseTrig(x, y, g);
    GeocentricFromTrig(from, g, h, gx, gy, gz);
    HelmertInverse(gx, gy, gz, cx, cy, cz);
    TrigFromGeocentric(to, cx, cy, cz, g);
    to.ForwardTrig(g, e, n);
}

bool Tm07ToEgsa(const HeposCorrectionGrid& grid, real e, real n, real h, real& x, real& y) {
    real dE, dN;
    if (!grid.Correction(e, n, dE, dN)) return false;
    ForwardSteps(e, n, h, x, y);
    x += dE;
    y += dN;
    return true;
}

bool EgsaToTm07(const HeposCorrectionGrid& grid, real x, real y, real h, real& e, real& n) {
    lastInverseRounds = 0;
    // The first guess undoes steps 1-3 and the correction at that guess;
    // then each round moves the guess by what the forward transformation
    // misses (its Jacobian is the identity to a few parts per million).
    real ge, gn, dE, dN;
    EgsaToTm07WithoutCorrection(x, y, h, ge, gn);
    if (!grid.Correction(ge, gn, dE, dN)) return false;
    ge -= dE;
    gn -= dN;
    real miss = 0;
    for (int round = 1; round <= kInverseRoundLimit; ++round) {
        lastInverseRounds = round;
        real fx, fy;
        if (!Tm07ToEgsa(grid, ge, gn, h, fx, fy)) return false;
        const real rx = x - fx, ry = y - fy;
        miss = Hypot(rx, ry);
        if (!(miss > kSettled)) break;  // NaN stops here too, and fails below
        ge += rx;
        gn += ry;
        // The step just taken leaves a miss of the old one times the
        // Jacobian's distance from the identity (the correction's slope,
        // below 1e-4, and a few ppm): from within the tolerance that is
        // below 1e-8 m, so no further forward pass is spent to confirm it.
        if (miss <= kHeposInverseTolerance) break;
    }
    if (!(miss <= kHeposInverseTolerance)) return false;
    e = ge;
    n = gn;
    return true;
}

int LastHeposInverseRounds() { return lastInverseRounds; }

}  // namespace tessaro
