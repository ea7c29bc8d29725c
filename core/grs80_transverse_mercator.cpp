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
constexpr real kN = kGrs80F / (2.0L - kGrs80F);
const real kE = std::sqrt(kGrs80F * (2.0L - kGrs80F));
const real kE2 = kGrs80F * (2.0L - kGrs80F);

// sinh(e atanh(e sin(phi))) by the two series: e sin(phi) < 0.082, so
// atanh to x^19 and sinh (of at most 0.0067) to y^9 leave out less than
// 1e-21 -- far cheaper than atanhl and sinhl.
real ConformalSigma(real sinPhi) {
    const real x = kE * sinPhi, z = x * x;
    real at = 1.0L / 19.0L;
    for (int k = 17; k >= 1; k -= 2) at = at * z + 1.0L / k;
    const real y = kE * x * at, w = y * y;
    return y * (1.0L + w / 6.0L * (1.0L + w / 20.0L * (1.0L + w / 42.0L * (1.0L + w / 72.0L))));
}

// tan(conformal latitude) from the latitude's sine and cosine (Karney 2011,
// eq. 7-9, with tan(phi) = sin/cos and sqrt(1 + tan^2) = 1/cos).
real TauPrime(real sinPhi, real cosPhi) {
    const real sig = ConformalSigma(sinPhi);
    return (Hypot(1.0L, sig) * sinPhi - sig) / cosPhi;
}

// exp(u) for |u| < 0.01 by its series to u^8.
real ExpSmall(real u) {
    real r = 1.0L / 40320.0L;
    for (real f : {1.0L / 5040.0L, 1.0L / 720.0L, 1.0L / 120.0L, 1.0L / 24.0L, 1.0L / 6.0L, 0.5L, 1.0L, 1.0L})
        r = r * u + f;
    return r;
}

// exp(u) by its series to u^14 for |u| <= 0.1 (what is left out is below
// 1e-27), else the C library's.
real ExpModerate(real u) {
    if (!(std::fabs(u) <= 0.1L)) return std::exp(u);
    real r = 1;
    for (int k = 14; k >= 1; --k) r = 1 + r * u / k;
    return r;
}

// sin and cos of a small angle (|d| < 0.01) by their series to d^9 and d^8.
void SinCosSmall(real d, real& s, real& c) {
    const real z = d * d;
    s = d * (1 - z / 6 * (1 - z / 20 * (1 - z / 42 * (1 - z / 72))));
    c = 1 - z / 2 * (1 - z / 12 * (1 - z / 30 * (1 - z / 56)));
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

real ClenshawSineReal(const std::array<real, 6>& c, real x) {
    real s, co;
    SinCos(2 * x, s, co);
    return ClenshawSineReal(c, s, co);
}

// Sum of c[j] sin(2(j+1) z) for complex z = xi + i eta by Clenshaw's
// recurrence, from s = sin 2xi, co = cos 2xi and ex = exp(2 eta): one set of
// elementary functions for all six terms (Karney 2011, eq. 45).
std::complex<real> ClenshawSine(const std::array<real, 6>& c, real s, real co, real ex) {
    // |eta| < 0.2 here: sinh from exp loses nothing that matters in a sum
    // scaled by the coefficients (below 1e-3).
    const real inv = 1 / ex;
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

std::complex<real> ClenshawSine(const std::array<real, 6>& c, real xi, real eta) {
    real s, co;
    SinCos(2 * xi, s, co);
    return ClenshawSine(c, s, co, std::exp(2 * eta));
}

}  // namespace

Grs80TransverseMercator::Grs80TransverseMercator(real centralMeridian, real scale, real falseEasting,
                                                 real falseNorthing)
    : lon0_(centralMeridian), fe_(falseEasting), fn_(falseNorthing) {
    const real n = kN, n2 = n * n, n3 = n2 * n, n4 = n3 * n, n5 = n4 * n, n6 = n5 * n;
    const real a = kGrs80A / (1.0L + n) * (1.0L + n2 / 4.0L + n4 / 64.0L + n6 / 256.0L);
    k0A_ = scale * a;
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
}

void Grs80TransverseMercator::Forward(real phi, real lambda, real& easting, real& northing) const {
    Trig g;
    SinCos(phi * kDegree, g.sinPhi, g.cosPhi);
    SinCos((lambda - lon0_) * kDegree, g.sinDLam, g.cosDLam);
    ForwardTrig(g, easting, northing);
}

void Grs80TransverseMercator::ForwardTrig(const Trig& g, real& easting, real& northing) const {
    const real taup = TauPrime(g.sinPhi, g.cosPhi);
    const real cl = g.cosDLam;
    const real r = Hypot(taup, cl);
    const real xip = std::atan2(taup, cl);
    // sinh(eta') = sin(dlam) / r; exp(eta') = sinh + cosh, so one logarithm
    // gives eta' and its square exp(2 eta') the Clenshaw sum.
    const real sh = g.sinDLam / r, ep = sh + Hypot(1.0L, sh);
    const real etap = std::log(ep);
    const real sx = taup / r, cx = cl / r;
    const std::complex<real> sum = ClenshawSine(alpha_, 2 * sx * cx, (cx - sx) * (cx + sx), ep * ep);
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
    const real xi = (northing - fn_) / k0A_;
    const real eta = (easting - fe_) / k0A_;
    const real ex = ExpModerate(eta);
    real s2, c2;
    SinCos(2 * xi, s2, c2);
    const std::complex<real> sum = ClenshawSine(beta_, s2, c2, ex * ex);
    const real xip = xi - sum.real();
    // exp(eta') = exp(eta) exp(-sum), the second by its series (|sum| < 1e-3).
    const real ep = ex * ExpSmall(-sum.imag());
    const real s = (ep - 1 / ep) / 2;  // sinh(eta')
    real sx, c;
    SinCos(xip, sx, c);
    const real q = Hypot(s, c);
    // The conformal latitude chi by its sine and cosine; the latitude is chi
    // turned by the small angle of the series (below 0.007 rad).
    const real rr = Hypot(sx, q);
    const real sc = sx / rr, cc = q / rr;
    const real d = ClenshawSineReal(delta_, 2 * sc * cc, (cc - sc) * (cc + sc));
    real sd, cd;
    SinCosSmall(d, sd, cd);
    g.sinPhi = sc * cd + cc * sd;
    g.cosPhi = cc * cd - sc * sd;
    g.sinDLam = s / q;
    g.cosDLam = c / q;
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
