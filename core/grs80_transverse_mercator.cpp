#include "core/grs80_transverse_mercator.h"

#include "core/extended_math.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace tessaro {

namespace {

// The lengths here are far from overflow and underflow: the plain root is
// exact enough and several times cheaper than hypotl's careful scaling.
inline real Hypot(real a, real b) { return std::sqrt(a * a + b * b); }

constexpr real kDegree = std::numbers::pi_v<real> / 180.0L;

// Horner's rule, coefficients from the highest power down. The series below
// keep as doubles every coefficient whose term is below about 1e-3 of the
// sum (its rounding is then below 1e-19 of the result): the x87 loads a
// double several times faster than an 80-bit constant.
template <std::size_t N>
[[gnu::always_inline]] inline real Horner(real z, const double (&c)[N]) {
    real p = c[0];
    #pragma GCC unroll 16
    for (std::size_t i = 1; i < N; ++i) p = p * z + c[i];
    return p;
}
constexpr real kN = kGrs80F / (2.0L - kGrs80F);
const real kE = std::sqrt(kGrs80F * (2.0L - kGrs80F));
const real kE2 = kGrs80F * (2.0L - kGrs80F);

// sinh(e atanh(e sin(phi))) by the two series: e sin(phi) < 0.082, so
// atanh to x^19 and sinh (of at most 0.0067) to y^9 leave out less than
// 1e-21 -- far cheaper than atanhl and sinhl.
real ConformalSigma(real sinPhi) {
    const real x = kE * sinPhi, z = x * x;
    static constexpr double kAtanh[] = {1.0 / 19, 1.0 / 17, 1.0 / 15, 1.0 / 13, 1.0 / 11,
                                        1.0 / 9,  1.0 / 7,  1.0 / 5,  1.0 / 3};
    const real at = 1 + z * Horner(z, kAtanh);
    const real y = kE * x * at, w = y * y;
    constexpr double k6 = 1.0 / 6, k20 = 1.0 / 20, k42 = 1.0 / 42, k72 = 1.0 / 72;
    return y * (1 + w * k6 * (1 + w * k20 * (1 + w * k42 * (1 + w * k72))));
}

// tan(conformal latitude) times cos(phi), from the latitude's sine (Karney
// 2011, eq. 7-9, with tan(phi) = sin/cos and sqrt(1 + tan^2) = 1/cos): the
// division by cos(phi) is left to the caller, who normalises anyway.
real TauPrimeCos(real sinPhi) {
    const real sig = ConformalSigma(sinPhi);
    return Hypot(1.0L, sig) * sinPhi - sig;
}

// atan2(s, c) for a direction given by its sine and cosine (s^2 + c^2 = 1):
// turned back by the nearest of a table of angles that are multiples of
// 2^-10 (exact), the rest is below 0.02 and its arctangent a short series.
// Several times cheaper than the x87's fpatan; the same bits everywhere.
// Directions beyond 64 degrees from the x axis go to the C library.
class DirectionAngle {
public:
    DirectionAngle() {
        // Bucket j holds the sines in [j/64, (j+1)/64); its angle is the
        // multiple of 2^-10 whose sine is nearest the middle.
        int k = 0;
        for (int j = 0; j < kBuckets; ++j) {
            const real middle = (j + 0.5L) / kBuckets;
            real sk, ck, sn, cn;
            SinCos(k / 1024.0L, sk, ck);
            for (;;) {
                SinCos((k + 1) / 1024.0L, sn, cn);
                if (sn > middle) break;
                ++k;
                sk = sn;
                ck = cn;
            }
            if (sn - middle < middle - sk) {
                ++k;
                sk = sn;
                ck = cn;
            }
            table_[j] = {k / 1024.0L, sk, ck};
        }
    }

    real operator()(real s, real c) const {
        const real a = std::fabs(s);
        if (!(a < kLimit && c > 0)) return std::atan2(s, c);  // NaN too
        const Entry& t = table_[static_cast<int>(static_cast<double>(a) * kBuckets)];
        // tan of the rest: (a, c) turned back by the table's angle.
        const real u = (a * t.cos - c * t.sin) / (c * t.cos + a * t.sin);
        const real z = u * u;
        // |u| < 0.02: the series to u^15 leaves out less than 1e-27.
        static constexpr double kAtan[] = {-1.0 / 15, 1.0 / 13, -1.0 / 11, 1.0 / 9, -1.0 / 7, 1.0 / 5, -1.0 / 3};
        const real p = Horner(z, kAtan);
        const real angle = t.angle + (u + u * z * p);
        return s < 0 ? -angle : angle;
    }

private:
    static constexpr int kBuckets = 64;
    static constexpr real kLimit = 0.9L;
    struct Entry {
        real angle, sin, cos;
    };
    Entry table_[kBuckets];
};

const DirectionAngle& Angle() {
    static const DirectionAngle angle;
    return angle;
}

// asinh(x) by its series to x^25 for |x| <= 0.1 (what is left out is below
// 1e-26 of it), else through the logarithm of `ep` = x + sqrt(1 + x^2).
real AsinhOf(real x, real ep) {
    if (!(std::fabs(x) <= 0.1L)) return std::log(ep);
    const real z = x * x;
    static constexpr double kAsinh[] = {676039.0 / 104857600, -88179.0 / 12058624, 46189.0 / 5505024,
                                        -12155.0 / 1245184,   6435.0 / 557056,     -143.0 / 10240,
                                        231.0 / 13312,        -63.0 / 2816,        35.0 / 1152,
                                        -5.0 / 112,           3.0 / 40,            -1.0 / 6};
    const real p = Horner(z, kAsinh);
    return x + x * z * p;
}

// exp(u) for |u| < 0.01 by its series to u^8.
real ExpSmall(real u) {
    static constexpr double kExp[] = {1.0 / 40320, 1.0 / 5040, 1.0 / 720, 1.0 / 120, 1.0 / 24, 1.0 / 6};
    return 1 + u * (1 + u * (0.5L + u * Horner(u, kExp)));
}

// exp(u) by its series to u^14 for |u| <= 0.1 (what is left out is below
// 1e-27), else the C library's.
real ExpModerate(real u) {
    if (!(std::fabs(u) <= 0.1L)) return std::exp(u);
    static constexpr double kExp[] = {1.0 / 87178291200, 1.0 / 6227020800, 1.0 / 479001600, 1.0 / 39916800,
                                      1.0 / 3628800,     1.0 / 362880,     1.0 / 40320,     1.0 / 5040,
                                      1.0 / 720,         1.0 / 120,        1.0 / 24};
    constexpr real kSixth = 1.0L / 6;
    return 1 + u * (1 + u * (0.5L + u * (kSixth + u * Horner(u, kExp))));
}

// sin and cos of a small angle (|d| < 0.01) by their series to d^9 and d^8.
[[gnu::always_inline]] inline void SinCosSmall(real d, real& s, real& c) {
    const real z = d * d;
    constexpr double k6 = 1.0 / 6, k20 = 1.0 / 20, k42 = 1.0 / 42, k72 = 1.0 / 72;
    constexpr double k12 = 1.0 / 12, k30 = 1.0 / 30, k56 = 1.0 / 56;
    s = d * (1 - z * k6 * (1 - z * k20 * (1 - z * k42 * (1 - z * k72))));
    c = 1 - z * 0.5L * (1 - z * k12 * (1 - z * k30 * (1 - z * k56)));
}

// Sum of c[j] sin(2(j+1) x) for real x by Clenshaw's recurrence, from
// s = sin 2x and co = cos 2x.
real ClenshawSineReal(const std::array<real, 6>& c, real s, real co) {
    real y1 = 0, y2 = 0;
    for (std::size_t j = c.size(); j-- > 0;) {
        const real y0 = 2 * co * y1 - y2 + c[j];
        y2 = y1;
        y1 = y0;
    }
    return y1 * s;
}

using Series = Grs80TransverseMercator::Series;

Series SeriesOf(const std::array<real, 6>& c) {
    Series s{c[0], {}};
    for (std::size_t j = 1; j < c.size(); ++j) s.rest[j - 1] = static_cast<double>(c[j]);
    return s;
}

// The same sums as above from a Series.
real ClenshawSineReal(const Series& c, real s, real co) {
    const real a = 2 * co;
    real y1 = 0, y2 = 0;
    #pragma GCC unroll 16
    for (std::size_t j = c.rest.size(); j-- > 0;) {
        const real y0 = a * y1 - y2 + c.rest[j];
        y2 = y1;
        y1 = y0;
    }
    return (a * y1 - y2 + c.first) * s;
}

real ClenshawSineReal(const std::array<real, 6>& c, real x) {
    real s, co;
    SinCos(2 * x, s, co);
    return ClenshawSineReal(c, s, co);
}

// Sum of c[j] sin(2(j+1) z) for complex z = xi + i eta by Clenshaw's
// recurrence, from s = sin 2xi, co = cos 2xi and ex = exp(2 eta): one set of
// elementary functions for all six terms (Karney 2011, eq. 45).
std::complex<real> ClenshawSine(const std::array<real, 6>& c, real s, real co, real ex, real inv) {
    // |eta| < 0.2 here: sinh from exp loses nothing that matters in a sum
    // scaled by the coefficients (below 1e-3).
    const real sh = (ex - inv) / 2, ch = (ex + inv) / 2;
    // In real and imaginary parts: std::complex's product checks each
    // result for NaN, which costs as much as the product itself.
    const real sr = s * ch, si = co * sh;           // sin 2z
    const real ar = 2 * co * ch, ai = -2 * s * sh;  // 2 cos 2z
    real y1r = 0, y1i = 0, y2r = 0, y2i = 0;
    for (std::size_t j = c.size(); j-- > 0;) {
        const real y0r = ar * y1r - ai * y1i - y2r + c[j];
        const real y0i = ar * y1i + ai * y1r - y2i;
        y2r = y1r;
        y2i = y1i;
        y1r = y0r;
        y1i = y0i;
    }
    return {y1r * sr - y1i * si, y1r * si + y1i * sr};
}

// From sh = sinh 2 eta and ch = cosh 2 eta.
[[gnu::always_inline]] inline std::complex<real> ClenshawSineHyperbolic(const Series& c, real s, real co, real sh,
                                                                        real ch) {
    const real sr = s * ch, si = co * sh;           // sin 2z
    const real ar = 2 * co * ch, ai = -2 * s * sh;  // 2 cos 2z
    real y1r = 0, y1i = 0, y2r = 0, y2i = 0;
    const auto step = [&](real cj) {
        const real y0r = ar * y1r - ai * y1i - y2r + cj;
        const real y0i = ar * y1i + ai * y1r - y2i;
        y2r = y1r;
        y2i = y1i;
        y1r = y0r;
        y1i = y0i;
    };
    #pragma GCC unroll 16
    for (std::size_t j = c.rest.size(); j-- > 0;) step(c.rest[j]);
    step(c.first);
    return {y1r * sr - y1i * si, y1r * si + y1i * sr};
}

// From ex = exp(2 eta) and inv = 1 / ex.
[[gnu::always_inline]] inline std::complex<real> ClenshawSine(const Series& c, real s, real co, real ex, real inv) {
    return ClenshawSineHyperbolic(c, s, co, (ex - inv) / 2, (ex + inv) / 2);
}

// sinh x for |x| <= 0.1 by its series to x^13 (what is left out is below
// 1e-22 of it).
[[gnu::always_inline]] inline real SinhSmall(real x) {
    static constexpr double kSinh[] = {1.0 / 6227020800, 1.0 / 39916800, 1.0 / 362880, 1.0 / 5040, 1.0 / 120, 1.0 / 6};
    const real z = x * x;
    return x + x * z * Horner(z, kSinh);
}

// cosh x - 1 for |x| <= 0.2 to x^12 (the sum it serves scales it by 1e-3,
// so 1e-18 of it is plenty).
[[gnu::always_inline]] inline real CoshMinusOneSmall(real x) {
    static constexpr double kCosh[] = {1.0 / 479001600, 1.0 / 3628800, 1.0 / 40320, 1.0 / 720, 1.0 / 24, 0.5};
    const real z = x * x;
    return z * Horner(z, kCosh);
}

std::complex<real> ClenshawSine(const std::array<real, 6>& c, real xi, real eta) {
    real s, co;
    SinCos(2 * xi, s, co);
    const real ex = std::exp(2 * eta);
    return ClenshawSine(c, s, co, ex, 1 / ex);
}

}  // namespace

Grs80TransverseMercator::Grs80TransverseMercator(real centralMeridian, real scale, real falseEasting,
                                                 real falseNorthing)
    : lon0_(centralMeridian), fe_(falseEasting), fn_(falseNorthing) {
    const real n = kN, n2 = n * n, n3 = n2 * n, n4 = n3 * n, n5 = n4 * n, n6 = n5 * n;
    const real a = kGrs80A / (1.0L + n) * (1.0L + n2 / 4.0L + n4 / 64.0L + n6 / 256.0L);
    k0A_ = scale * a;
    invK0A_ = 1 / k0A_;
    SinCos(lon0_ * kDegree, sinLon0_, cosLon0_);
    alpha_ = {
        n / 2.0L - 2.0L * n2 / 3.0L + 5.0L * n3 / 16.0L + 41.0L * n4 / 180.0L - 127.0L * n5 / 288.0L +
            7891.0L * n6 / 37800.0L,
        13.0L * n2 / 48.0L - 3.0L * n3 / 5.0L + 557.0L * n4 / 1440.0L + 281.0L * n5 / 630.0L -
            1983433.0L * n6 / 1935360.0L,
        61.0L * n3 / 240.0L - 103.0L * n4 / 140.0L + 15061.0L * n5 / 26880.0L + 167603.0L * n6 / 181440.0L,
        49561.0L * n4 / 161280.0L - 179.0L * n5 / 168.0L + 6601661.0L * n6 / 7257600.0L,
        34729.0L * n5 / 80640.0L - 3418889.0L * n6 / 1995840.0L,
        212378941.0L * n6 / 319334400.0L,
    };
    beta_ = {
        n / 2.0L - 2.0L * n2 / 3.0L + 37.0L * n3 / 96.0L - n4 / 360.0L - 81.0L * n5 / 512.0L +
            96199.0L * n6 / 604800.0L,
        n2 / 48.0L + n3 / 15.0L - 437.0L * n4 / 1440.0L + 46.0L * n5 / 105.0L - 1118711.0L * n6 / 3870720.0L,
        17.0L * n3 / 480.0L - 37.0L * n4 / 840.0L - 209.0L * n5 / 4480.0L + 5569.0L * n6 / 90720.0L,
        4397.0L * n4 / 161280.0L - 11.0L * n5 / 504.0L - 830251.0L * n6 / 7257600.0L,
        4583.0L * n5 / 161280.0L - 108847.0L * n6 / 3991680.0L,
        20648693.0L * n6 / 638668800.0L,
    };
    // Conformal latitude -> latitude (the series of Karney 2011 for chi ->
    // phi, to n^6), in place of Newton's method on tan(chi).
    delta_ = {
        2.0L * n - 2.0L * n2 / 3.0L - 2.0L * n3 + 116.0L * n4 / 45.0L + 26.0L * n5 / 45.0L - 2854.0L * n6 / 675.0L,
        7.0L * n2 / 3.0L - 8.0L * n3 / 5.0L - 227.0L * n4 / 45.0L + 2704.0L * n5 / 315.0L + 2323.0L * n6 / 945.0L,
        56.0L * n3 / 15.0L - 136.0L * n4 / 35.0L - 1262.0L * n5 / 105.0L + 73814.0L * n6 / 2835.0L,
        4279.0L * n4 / 630.0L - 332.0L * n5 / 35.0L - 399572.0L * n6 / 14175.0L,
        4174.0L * n5 / 315.0L - 144838.0L * n6 / 6237.0L,
        601676.0L * n6 / 22275.0L,
    };
    alphaSeries_ = SeriesOf(alpha_);
    betaSeries_ = SeriesOf(beta_);
    deltaSeries_ = SeriesOf(delta_);
}

void Grs80TransverseMercator::Forward(real phi, real lambda, real& easting, real& northing) const {
    Trig g;
    SinCos(phi * kDegree, g.sinPhi, g.cosPhi);
    SinCos((lambda - lon0_) * kDegree, g.sinDLam, g.cosDLam);
    ForwardTrig(g, easting, northing);
}

void Grs80TransverseMercator::ForwardTrig(const Trig& g, real& easting, real& northing) const {
    // tau' and cos(dlam), both times cos(phi): only their direction and
    // sinh(eta') = sin(dlam) / hypot(tau', cos(dlam)) are needed.
    const real tc = TauPrimeCos(g.sinPhi);
    const real cc = g.cosDLam * g.cosPhi;
    const real ir = 1 / Hypot(tc, cc);
    const real sx = tc * ir, cx = cc * ir;
    const real xip = Angle()(sx, cx);
    // exp(eta') = sinh + cosh, and exp(-eta') = cosh - sinh: its square and
    // the inverse square go to the Clenshaw sum.
    const real sh = g.sinDLam * g.cosPhi * ir, ch = Hypot(1.0L, sh);
    const real ep = sh + ch, em = ch - sh;
    const real etap = AsinhOf(sh, ep);
    const std::complex<real> sum = ClenshawSine(alphaSeries_, 2 * sx * cx, (cx - sx) * (cx + sx), ep * ep, em * em);
    easting = fe_ + k0A_ * (etap + sum.imag());
    northing = fn_ + k0A_ * (xip + sum.real());
}

void Grs80TransverseMercator::Inverse(real easting, real northing, real& phi, real& lambda) const {
    const real xi = (northing - fn_) / k0A_;
    const real eta = (easting - fe_) / k0A_;
    const std::complex<real> sum = ClenshawSine(beta_, xi, eta);
    const real xip = xi - sum.real(), etap = eta - sum.imag();
    const real s = std::sinh(etap);
    real sx, c;
    SinCos(xip, sx, c);
    const real chi = std::atan2(sx, Hypot(s, c));  // conformal latitude
    phi = (chi + ClenshawSineReal(delta_, chi)) / kDegree;
    lambda = lon0_ + std::atan2(s, c) / kDegree;
}

void Grs80TransverseMercator::InverseTrig(real easting, real northing, Trig& g) const {
    const real xi = (northing - fn_) * invK0A_;
    const real eta = (easting - fe_) * invK0A_;
    // One sine and cosine serves both 2 xi (doubled) and xi' (xi turned by
    // the small angle of the series).
    real sxi, cxi;
    SinCosLight(xi, sxi, cxi);
    const real s2 = 2 * sxi * cxi, c2 = (cxi - sxi) * (cxi + sxi);
    std::complex<real> sum;
    real s;  // sinh(eta')
    if (std::fabs(eta) <= 0.1L) {
        // Within 630 km of the central meridian (all of Greece) the
        // hyperbolic functions by their series.
        sum = ClenshawSineHyperbolic(betaSeries_, s2, c2, SinhSmall(2 * eta), 1 + CoshMinusOneSmall(2 * eta));
        s = SinhSmall(eta - sum.imag());
    } else {
        const real ex = ExpModerate(eta), ex2 = ex * ex;
        sum = ClenshawSine(betaSeries_, s2, c2, ex2, 1 / ex2);
        // exp(eta') = exp(eta) exp(-sum), the second by its series (|sum| < 1e-3).
        const real ep = ex * ExpSmall(-sum.imag());
        s = (ep - 1 / ep) / 2;
    }
    real sr, cr;
    SinCosSmall(-sum.real(), sr, cr);
    const real sx = sxi * cr + cxi * sr, c = cxi * cr - sxi * sr;  // sin, cos of xi'
    const real q = Hypot(s, c), iq = 1 / q;
    // The conformal latitude chi by its sine and cosine; the latitude is chi
    // turned by the small angle of the series (below 0.007 rad).
    const real irr = 1 / Hypot(sx, q);
    const real sc = sx * irr, cc = q * irr;
    const real d = ClenshawSineReal(deltaSeries_, 2 * sc * cc, (cc - sc) * (cc + sc));
    real sd, cd;
    SinCosSmall(d, sd, cd);
    g.sinPhi = sc * cd + cc * sd;
    g.cosPhi = cc * cd - sc * sd;
    g.sinDLam = s * iq;
    g.cosDLam = c * iq;
}

const Grs80TransverseMercator& Tm07Projection() {
    static const Grs80TransverseMercator projection(24.0L, 0.9996L, 500000.0L, -2000000.0L);
    return projection;
}

const Grs80TransverseMercator& EgsaProjection() {
    static const Grs80TransverseMercator projection(24.0L, 0.9996L, 500000.0L, 0.0L);
    return projection;
}

}  // namespace tessaro
