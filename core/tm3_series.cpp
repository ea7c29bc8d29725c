#include "core/tm3_series.h"

#include "core/bessel_constants.h"
#include "core/extended_math.h"
#include "core/tm3_projection.h"  // kFootpointRoundLimit

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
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

// The origin's multiple angles come from the same identities as every
// point's, so a point on the origin parallel has an arc of exactly 0.
MeridianArc::MeridianArc(real g, real phi0) : g_(g) {
    b0_ = k_.B0;
    c0Half_ = k_.C0 / 2.0L;
    d0Third_ = kTwoThirds * k_.D0 / 2.0L;
    real s, c;
    SinCos(phi0, s, c);
    const MultipleAngles m(s, c);
    sin2Phi0_ = m.sin2;
    sin4Phi0_ = m.sin4;
    sin6Phi0_ = m.sin6;
    originMu_ = phi0 + (b0_ * sin2Phi0_ + c0Half_ * sin4Phi0_ + d0Third_ * sin6Phi0_) / k_.A0;
}

real MeridianArc::Length(real delta, const MultipleAngles& m) const {
    return g_ * (k_.A0 * delta + b0_ * (m.sin2 - sin2Phi0_) + c0Half_ * (m.sin4 - sin4Phi0_) +
                 d0Third_ * (m.sin6 - sin6Phi0_));
}

real MeridianArc::Slope(const MultipleAngles& m) const {
    return g_ * (k_.A0 + 2.0L * k_.B0 * m.cos2 + 2.0L * k_.C0 * m.cos4 + 2.0L * k_.D0 * m.cos6);
}

real MeridianArc::Derivative(int k, const MultipleAngles& m) const {
    // d^k/dphi^k sin(j phi) = j^k times sin, cos, -sin, -cos of j phi as k
    // counts on modulo 4.
    const auto turned = [k](real sine, real cosine) {
        switch (k & 3) {
            case 0: return sine;
            case 1: return cosine;
            case 2: return -sine;
            default: return -cosine;
        }
    };
    const real two = IntPower(2.0L, static_cast<unsigned>(k));
    const real four = IntPower(4.0L, static_cast<unsigned>(k));
    const real six = IntPower(6.0L, static_cast<unsigned>(k));
    const real linear = k == 1 ? k_.A0 : 0.0L;
    return g_ * (linear + b0_ * two * turned(m.sin2, m.cos2) + c0Half_ * four * turned(m.sin4, m.cos4) +
                 d0Third_ * six * turned(m.sin6, m.cos6));
}

namespace {

// The higher terms of both steps as polynomials in tan^2 and cos^2 alone
// (sin^2 = 1 - cos^2, tan^2 sin^2 = tan^2 + cos^2 - 1), their constant
// divisors folded in: fewer values live at once, which on the x87's stack
// of eight saves the spills to memory that cost more than the arithmetic.
// 53 bits each, as for the constants below.
struct HigherTerms {
    // Forward: north4, north6 (with 1/24, 1/720), east3, east5, east7.
    double n4[4], n6[4], e3[3], e5[4], e7[4];
    // Inverse: L4 p4, L6 p6 and M3 p3, M5 p5 (with the divisors of L and M).
    double l4[4], l6[4], m3[3], m5[4];
    double l2Ep2;  // L2 e'^2
};

// Quantities of the ellipsoid and the series shared by every zone.
struct Tm3Constants {
    MeridianArc forwardArc, inverseArc;
    real s1;
    // Inverse: the constant divisors of L2 and M1.
    real l2, m1;
    HigherTerms h;
    real muPerMetre;  // 1/(G A0) of the inverse arc

    Tm3Constants()
        : forwardArc(kAE / IntPower((1.0L + std::sqrt(kOneMinusE2)) / 2.0L, 3), kPhi0 * kRho),
          inverseArc(kEightA * kOneMinusE2 / IntPower(1.0L + std::sqrt(kOneMinusE2), 3), kPhi0Rad),
          s1(Sin(kArcSecond)) {
        // In degrees: the series give arc seconds.
        l2 = 1.0L / (2.0L * s1 * kK0 * kK0) / 3600.0L;
        const real l4 = 1.0L / (24.0L * s1 * IntPower(kK0, 4)) / 3600.0L;
        const real l6 = 1.0L / (720.0L * s1 * IntPower(kK0, 6)) / 3600.0L;
        m1 = 1.0L / (s1 * kK0) / 3600.0L;
        const real m3 = 1.0L / (6.0L * s1 * IntPower(kK0, 3)) / 3600.0L;
        const real m5 = 1.0L / (120.0L * s1 * IntPower(kK0, 5)) / 3600.0L;
        muPerMetre = 1.0L / (inverseArc.G() * inverseArc.A0());

        const real e = kEp2, e2 = kEp2 * kEp2;
        const auto fill = [](double* out, std::initializer_list<real> v) {
            for (real x : v) *out++ = static_cast<double>(x);
        };
        // north4 = (5 - t2 + 9e'2 c2 + 4e'4 c2^2) / 24: 1, t2, c2, c2^2.
        fill(h.n4, {5.0L / 24, -1.0L / 24, 9 * e / 24, 4 * e2 / 24});
        // north6 = (61 - 58 t2 + t2^2 + 270e'2 c2 - 330e'2 s2) / 720: 1, t2, t2^2, c2.
        fill(h.n6, {(61 - 330 * e) / 720, -58.0L / 720, 1.0L / 720, 600 * e / 720});
        // east3 = (1 - t2 + e'2 c2) / 6: 1, t2, c2.
        fill(h.e3, {1.0L / 6, -1.0L / 6, e / 6});
        // east5 = (5 - 18 t2 + t2^2 + 14e'2 c2 - 58e'2 s2) / 120: 1, t2, t2^2, c2.
        fill(h.e5, {(5 - 58 * e) / 120, -18.0L / 120, 1.0L / 120, 72 * e / 120});
        // east7 = (61 - 479 t2 + 179 t2^2 - t2^3) / 5040: 1, t2, t2^2, t2^3.
        fill(h.e7, {61.0L / 5040, -479.0L / 5040, 179.0L / 5040, -1.0L / 5040});
        // p4 = 5 + 3 t2 + 6e'2 (c2 - s2) - 3e'4 c2^2 - 9e'4 c2 s2: 1, t2, c2, c2^2.
        fill(h.l4, {l4 * (5 - 6 * e), l4 * 3, l4 * (12 * e - 9 * e2), l4 * 6 * e2});
        // p6 = 61 + 90 t2 + 45 t2^2 + 107e'2 c2 - 162e'2 s2 - 45e'2 t2 s2: 1, t2, t2^2, c2.
        fill(h.l6, {l6 * (61 - 117 * e), l6 * (90 - 45 * e), l6 * 45, l6 * 224 * e});
        // p3 = 1 + 2 t2 + e'2 c2: 1, t2, c2.
        fill(h.m3, {m3, m3 * 2, m3 * e});
        // p5 = 5 + 28 t2 + 24 t2^2 + 6e'2 c2 + 8e'2 s2: 1, t2, t2^2, c2.
        fill(h.m5, {m5 * (5 + 8 * e), m5 * 28, m5 * 24, m5 * -2 * e});
        h.l2Ep2 = static_cast<double>(l2 * e);
    }
};

const Tm3Constants& Constants() {
    static const Tm3Constants k;
    return k;
}

constexpr real kOneOverA = 1.0L / kA;
constexpr real kOneOverASquared = 1.0L / (kA * kA);
constexpr real kOneOverK0 = 1.0L / kK0;
constexpr real kDegreesPerRadian = 57.295779513082320876798L;

// The coefficients of the higher terms in 53 bits. Every term they weigh is
// below 1e-4 of the coordinate it adds to, so the rounding of a coefficient
// to a double moves the result by a few hundredths of its last bit at most,
// while the x87 loads a double in one cheap instruction and an 80-bit
// constant in a slow microcoded one (a good part of the cost of a point).
constexpr double Short(real v) { return static_cast<double>(v); }
constexpr double kSixth = 1.0 / 6.0;
constexpr double kTwentieth = 1.0 / 20.0;
constexpr double kTwelfth = 1.0 / 12.0;
constexpr double kThirtieth = 1.0 / 30.0;

// phi - mu as a sine series in the rectifying latitude mu, the reversion of
// mu = phi + (B0 sin 2phi + C0/2 sin 4phi + D0/3 sin 6phi) / A0 for the
// Bessel n: sum of b_j sin(2 j mu), j = 1..8, its coefficients found
// numerically at high precision (Fourier sine coefficients of phi(mu) - mu).
// They fall by about n each: the ninth, left out, is 5e-23 rad, so the sum
// is the footpoint latitude itself to the last bit and no Newton round has
// to follow it. Written as sin 2mu times a polynomial in y = cos 2mu
// (sin 2j mu = sin 2mu U_{j-1}(y)), whose coefficients still fall by a
// factor of 100 or more each, so its terms can be summed in parallel.
constexpr real kReversion[8] = {
    0xa4940cc176dc9392p-72L, 0xf6e050c173ac2297p-81L, 0xfd98ba3a339f7cf4p-89L,
    0xbe8d7df607b088a8p-96L, 0xd545724207613688p-103L, 0x8aa320957b6e5057p-109L,
    0xb1c13d7278b92340p-116L, 0xd960d3200122d49dp-123L,
};
// Past the first, each is below 1e-5 rad: 53 bits of them serve.
constexpr double kReversionShort[8] = {
    0, Short(kReversion[1]), Short(kReversion[2]), Short(kReversion[3]),
    Short(kReversion[4]), Short(kReversion[5]), Short(kReversion[6]), Short(kReversion[7]),
};

constexpr real kFarArc = 1e9L;  // metres

// The footpoint latitude near the anchors phi_i whose arcs from the origin
// are (nearly) i * kAnchorStep: phi = phi_i + delta(x), x the arc less the
// anchor's, delta the reversion of the arc's Taylor series at phi_i. Inside
// the table no sine or cosine of the whole angle is taken: the anchor's are
// turned by the small delta, and the series in x is short because |x| stays
// below half a step.
constexpr real kAnchorStep = 8192.0L;  // metres; a power of two, so q - i step is exact
constexpr real kAnchorsPerMetre = 1.0L / kAnchorStep;
constexpr int kAnchorCount = 129;  // arcs up to 1052 km: the whole country from 34 N, and more
constexpr int kReversionOrder = 6;
constexpr real kTableEnd = (kAnchorCount - 0.5L) * kAnchorStep;

struct FootpointAnchor {
    real phi, s, c;
    real offset;  // the anchor's arc less i * kAnchorStep
    real b1;      // d phi / d arc at the anchor
    double b[kReversionOrder - 1];  // the reversion's coefficients of x^2 .. x^6
};

// delta(x) = sum b_k x^k from the arc's Taylor coefficients at the anchor,
// arc - arc_i = sum m_k delta^k, by fixed-point iteration on truncated power
// series: each round settles one more order.
void RevertSeries(const real (&m)[kReversionOrder + 1], real (&b)[kReversionOrder + 1]) {
    constexpr int n = kReversionOrder;
    for (real& v : b) v = 0;
    b[1] = 1.0L / m[1];
    for (int round = 1; round < n; ++round) {
        // power = delta^k, truncated to degree n; rest = sum_{k>=2} m_k delta^k
        real power[n + 1] = {}, rest[n + 1] = {};
        for (int j = 0; j <= n; ++j) power[j] = b[j];
        for (int k = 2; k <= n; ++k) {
            real next[n + 1] = {};
            for (int i = 1; i <= n; ++i) {
                for (int j = 1; i + j <= n; ++j) next[i + j] += power[i] * b[j];
            }
            for (int j = 0; j <= n; ++j) {
                power[j] = next[j];
                rest[j] += m[k] * next[j];
            }
        }
        for (int j = 2; j <= n; ++j) b[j] = -rest[j] / m[1];
    }
}

struct FootpointTable {
    FootpointAnchor anchor[kAnchorCount];
    explicit FootpointTable(const MeridianArc& arc);
};

real FootpointBySeries(real arc, real& s, real& c);

FootpointTable::FootpointTable(const MeridianArc& arc) {
    for (int i = 0; i < kAnchorCount; ++i) {
        FootpointAnchor& a = anchor[i];
        const real target = i * kAnchorStep;
        // The origin itself for the first, so that a point on the origin
        // parallel comes out at exactly phi0.
        real unusedS, unusedC;
        a.phi = i == 0 ? kPhi0Rad : FootpointBySeries(target, unusedS, unusedC);
        SinCos(a.phi, a.s, a.c);
        const MultipleAngles angles(a.s, a.c);
        a.offset = arc.Length(a.phi - kPhi0Rad, angles) - target;
        real m[kReversionOrder + 1] = {}, b[kReversionOrder + 1];
        real factorial = 1;
        for (int k = 1; k <= kReversionOrder; ++k) {
            factorial *= k;
            m[k] = arc.Derivative(k, angles) / factorial;
        }
        RevertSeries(m, b);
        a.b1 = b[1];
        for (int k = 2; k <= kReversionOrder; ++k) a.b[k - 2] = static_cast<double>(b[k]);
    }
}

// The latitude whose arc from the origin is `arc` (0 < arc < kFarArc), to
// about one unit in the last place, with its sine and cosine.
real FootpointBySeries(real arc, real& s, real& c) {
    const Tm3Constants& k = Constants();
    const real mu = arc * k.muPerMetre + k.inverseArc.OriginMu();
    real sm, cm;
    SinCos(mu, sm, cm);
    const real y = (cm - sm) * (cm + sm);
    const real y2 = y * y;
    const real y4 = y2 * y2;
    const double* b = kReversionShort;
    const real poly = (kReversion[0] + b[1] * y) + y2 * (b[2] + b[3] * y) +
                      y4 * ((b[4] + b[5] * y) + y2 * (b[6] + b[7] * y));
    const real d = poly * (2.0L * sm * cm);  // phi - mu, below 0.0026
    // sin d and cos d - 1 to d^5 and d^6 (the next terms are below 2e-22).
    const real d2 = d * d;
    const real sd = d * (1.0L - d2 * kSixth * (1.0L - d2 * kTwentieth));
    const real cd1 = -d2 * 0.5L * (1.0L - d2 * kTwelfth * (1.0L - d2 * kThirtieth));
    s = sm + (sm * cd1 + cm * sd);
    c = cm + (cm * cd1 - sm * sd);
    return mu + d;
}

const FootpointTable& Footpoints() {
    static const FootpointTable table(Constants().inverseArc);
    return table;
}

// The footpoint latitude of `arc` (0 <= arc < about 1052 km) from the
// nearest anchor, with its sine and cosine; false beyond the table.
[[gnu::always_inline]] inline bool FootpointByTable(real arc, real& fp, real& s, real& c) {
    using sincos_detail::kRoundingShift;
    if (!(arc < kTableEnd)) return false;  // also NaN
    // The nearest anchor's index in the low bits of the shifted significand.
    const real shifted = arc * kAnchorsPerMetre + kRoundingShift;
    std::uint64_t significand;
    std::memcpy(&significand, &shifted, sizeof significand);
    const FootpointAnchor& a = Footpoints().anchor[significand & 255u];
    const real x = (arc - (shifted - kRoundingShift) * kAnchorStep) - a.offset;
    const double* b = a.b;
    const real x2 = x * x;
    const real d = x * ((a.b1 + b[0] * x) + x2 * ((b[1] + b[2] * x) + x2 * (b[3] + b[4] * x)));
    // sin d and cos d - 1 to d^5 and d^6 (|d| < 7e-4; the next terms are
    // below 1e-25).
    const real d2 = d * d;
    const real sd = d * (1.0L - d2 * kSixth * (1.0L - d2 * kTwentieth));
    const real cd1 = -d2 * 0.5L * (1.0L - d2 * kTwelfth * (1.0L - d2 * kThirtieth));
    s = a.s + (a.s * cd1 + a.c * sd);
    c = a.c + (a.c * cd1 - a.s * sd);
    fp = a.phi + d;
    return true;
}

// The same by Newton's method on the meridian arc from the plain start: on
// the origin parallel itself (where it gives phi0 exactly) and for arcs of
// many times the meridian. Returns the rounds taken, or 0 when it did not
// settle within kFootpointRoundLimit.
int FootpointByNewton(const MeridianArc& arc, real q0, real& fp, real& s, real& c) {
    fp = q0 / arc.G() / arc.A0() + kPhi0Rad;
    real step = 0;
    int rounds = 0;
    while (rounds < kFootpointRoundLimit) {
        ++rounds;
        SinCos(fp, s, c);
        const MultipleAngles m(s, c);
        step = (arc.Length(fp - kPhi0Rad, m) - q0) / arc.Slope(m);
        fp -= step;
        if (std::fabs(step) <= 1e-12L) {
            // The sine and cosine of the settled latitude from those of the
            // last round: it moved by at most 1e-12, so the second order
            // closes it.
            const real half = step * step / 2.0L;
            const real sf = s - c * step - s * half;
            const real cf = c + s * step - c * half;
            s = sf;
            c = cf;
            return rounds;
        }
    }
    return 0;
}

}  // namespace

// The sine and cosine of a latitude in degrees from anchors every eighth of
// a degree: phi - k/8 is exact, so no multiple of pi has to be taken off
// (in three parts, as a general sine must), and a remainder below 1/16
// degree needs only short series.
constexpr int kLatitudeAnchors = 721;  // 0 .. 90 degrees
constexpr real kLatitudeLimit = 90.0L + 1.0L / 16;

struct LatitudeAnchor {
    real s, c;    // of the anchor's angle in radians as rounded to 80 bits
    double low;   // k/8 kRho less that rounded angle
};

struct LatitudeTable {
    LatitudeAnchor anchor[kLatitudeAnchors];
    LatitudeTable() {
        // kRho as a head of 48 bits and the rest, so k/8 (ten bits) times
        // either is exact.
        const real rhoHigh = static_cast<real>(static_cast<float>(kRho)) +
                             static_cast<real>(static_cast<float>(kRho - static_cast<float>(kRho)));
        const real rhoLow = kRho - rhoHigh;
        for (int k = 0; k < kLatitudeAnchors; ++k) {
            const real degrees = k / 8.0L;
            const real high = degrees * rhoHigh, low = degrees * rhoLow;
            const real angle = high + low;
            anchor[k].low = static_cast<double>((high - angle) + low);
            SinCos(angle, anchor[k].s, anchor[k].c);
        }
    }
};

const LatitudeTable& LatitudeAnchors() {
    static const LatitudeTable table;
    return table;
}

// Sine and cosine of phi degrees (0 <= phi <= 90 1/16), to about one unit
// in the last place; false beyond.
[[gnu::always_inline]] inline bool SinCosOfLatitude(real phi, real& s, real& c) {
    using sincos_detail::kRoundingShift;
    if (!(phi <= kLatitudeLimit)) return false;  // also NaN
    const real shifted = phi * 8.0L + kRoundingShift;
    std::uint64_t significand;
    std::memcpy(&significand, &shifted, sizeof significand);
    const LatitudeAnchor& a = LatitudeAnchors().anchor[significand & 1023u];
    const real r = (phi - (shifted - kRoundingShift) * 0.125L) * kRho + a.low;  // |r| < 1.1e-3
    const real z = r * r;
    // sin r to r^5 and cos r - 1 to r^6: the next terms are below 1e-24.
    const real sr = r + r * z * (-kSixth + z * (1.0 / 120));
    const real cm = z * (-0.5L + z * (1.0 / 24 - z * (1.0 / 720)));
    s = a.s + (a.s * cm + a.c * sr);
    c = a.c + (a.c * cm - a.s * sr);
    return true;
}

Tm3Forward::Tm3Forward(real zoneOffset) : lo_(zoneOffset), arc_(Constants().forwardArc) {}

void Tm3Forward::Apply(real& easting, real& northing, real phi, real lambda) const {
    const Tm3Constants& k = Constants();
    const real phiA = std::fabs(phi);
    const real phiR = phiA * kRho;
    const real u = ((lambda - kAthens) - lo_) * 3600.0L * k.s1;  // radians

    real s, c;
    if (!SinCosOfLatitude(phiA, s, c)) SinCos(phiR, s, c);
    const real s2 = s * s;
    const real c2 = c * c;
    // One division for both N = a / sqrt(1 - e^2 s^2) and tan^2, which
    // waits for no root: the square root and the division run side by side.
    const real w = 1.0L - kE2 * s2;
    const real root = std::sqrt(w);
    const real inv = 1.0L / (c2 * w);
    const real nuC = kA * c * root * (c2 * inv);  // N cos phi = a c root / w
    const real t2 = s2 * w * inv;
    const real t4 = t2 * t2;

    const real arc = arc_.Length((phiA - kPhi0) * kRho, MultipleAngles(s, c));

    const HigherTerms& h = k.h;
    const real v = u * u * c2;  // (u c)^2
    const real north4 = h.n4[0] + h.n4[1] * t2 + (h.n4[2] + h.n4[3] * c2) * c2;
    const real north6 = h.n6[0] + h.n6[1] * t2 + h.n6[2] * t4 + h.n6[3] * c2;
    const real north = kK0 * (arc + nuC * s * (u * u) * (0.5L + v * (north4 + v * north6)));

    const real east3 = h.e3[0] + h.e3[1] * t2 + h.e3[2] * c2;
    const real east5 = h.e5[0] + h.e5[1] * t2 + h.e5[2] * t4 + h.e5[3] * c2;
    const real east7 = h.e7[0] + h.e7[1] * t2 + (h.e7[2] + h.e7[3] * t2) * t4;
    const real east = kFalseEasting + kK0 * nuC * u * (1.0L + v * (east3 + v * (east5 + v * east7)));

    easting = east;
    northing = north;
}

Tm3Inverse::Tm3Inverse(real zoneOffset) : lo_(zoneOffset), arc_(Constants().inverseArc) {}

int Tm3Inverse::Apply(real& phi, real& lambda, real easting, real northing) const {
    const Tm3Constants& k = Constants();
    const bool south = northing < 0.0L;
    const real q0 = std::fabs(northing) * kOneOverK0;

    // The footpoint latitude from the nearest anchor, or one series where it
    // holds, either standing for the single round the iteration would take
    // from there.
    real fp, s, c;
    int rounds = 1;
    if (!FootpointByTable(q0, fp, s, c)) {
        if (q0 != 0.0L && q0 < kFarArc) {
            fp = FootpointBySeries(q0, s, c);
        } else {
            rounds = FootpointByNewton(arc_, q0, fp, s, c);
            if (rounds == 0) {
                phi = std::numeric_limits<real>::quiet_NaN();
                lambda = std::numeric_limits<real>::quiet_NaN();
                return kFootpointRoundLimit;
            }
        }
    }

    const real ic = 1.0L / c;
    const real t = s * ic;
    const real t2 = t * t;
    const real c2 = c * c;
    const real nuFactor = kOneMinusE2 + kE2 * c2;        // 1 - e^2 sin^2
    const real inu = std::sqrt(nuFactor) * kOneOverA;  // 1/N
    const real inu2 = nuFactor * kOneOverASquared;      // the latitude's terms wait for no root

    const real q = std::fabs(easting - kFalseEasting);

    // The powers of q/N as powers of one small w = (q/N)^2, so each term
    // costs one multiplication more than the one before.
    const real w = q * q * inu2;
    const HigherTerms& h = k.h;
    const real l4p4 = h.l4[0] + h.l4[1] * t2 + (h.l4[2] + h.l4[3] * c2) * c2;
    const real l6p6 = h.l6[0] + (h.l6[1] + h.l6[2] * t2) * t2 + h.l6[3] * c2;
    const real lat = fp * kDegreesPerRadian - t * w * ((k.l2 + h.l2Ep2 * c2) - w * (l4p4 - w * l6p6));  // degrees

    const real m3p3 = h.m3[0] + h.m3[1] * t2 + h.m3[2] * c2;
    const real m5p5 = h.m5[0] + (h.m5[1] + h.m5[2] * t2) * t2 + h.m5[3] * c2;
    real dl = q * inu * ic * (k.m1 - w * (m3p3 - w * m5p5));  // degrees

    // Far from the central meridian the seventh-order term starts to matter.
    if (dl > 3.0L) {
        const real ep2c2 = kEp2 * c2;
        const real nu = 1.0L / inu;
        dl = dl - IntPower(q / kK0 / nu, 7) / 5040.0L / k.s1 *
                      (61.0L + 662.0L * t2 + 1320.0L * (t2 * t2) + 720.0L * IntPower(t2, 3) + k107Ep2 * c2 +
                       440.0L * t2 * ep2c2 + 336.0L * (t2 * t2) * ep2c2) *
                      ic / 3600.0L;
    }

    real fromAthens = lo_;
    if (easting < kFalseEasting) {
        fromAthens = lo_ - dl;
    } else if (easting > kFalseEasting) {
        fromAthens = lo_ + dl;
    }

    phi = south ? -lat : lat;
    lambda = fromAthens + kAthens;
    return rounds;
}

}  // namespace tessaro

// The steps of one point (tm3_projection.h). Defined here, with the
// prepared steps, so that the point's series are inlined into them instead
// of being called with its 80-bit values passed once more through memory.
namespace tessaro {

namespace {
thread_local int lastFootpointRounds = 0;
}  // namespace

int LastFootpointRounds() { return lastFootpointRounds; }

[[gnu::flatten]] void BesselToUtm(real& easting, real& northing, real phi, real lambda, real /*p2*/, real lo) {
    Tm3Forward(lo).Apply(easting, northing, phi, lambda);
}

[[gnu::flatten]] void UtmToBessel(real& phi, real& lambda, real easting, real northing, real /*p2*/, real lo) {
    lastFootpointRounds = Tm3Inverse(lo).Apply(phi, lambda, easting, northing);
}

}  // namespace tessaro
