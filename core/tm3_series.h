// The two TM3 steps prepared for one zone: everything that depends only on
// the ellipsoid and the zone offset is computed once, so converting many
// points costs only the per-point series.
//
// The series are those of BesselToUtm / UtmToBessel, arranged for speed: one
// sine/cosine pair per latitude, turned from the nearest of a row of anchors
// (every eighth of a degree forward; every 8192 m of meridian arc for the
// inverse's footpoint, with the reversion of the arc there), the multiple
// angles of the meridian arc from it by exact identities (2 sin d cos s =
// sin 2phi - sin 2phi0 and so on), the powers of the longitude difference
// and of the easting nested, the constant divisors folded into factors. The results
// agree with the term-by-term evaluation to far below a micrometre
// (1e-9 m, 1e-14 degree inside the zones), not bit for bit.
#pragma once

#include "core/real.h"

namespace tessaro {

// Helmert's meridian arc coefficients in n = (1 - r)/(1 + r), r = sqrt(1 - e^2).
struct MeridianArcSeries {
    real r, n, A0, B0, C0, D0;
    MeridianArcSeries();
};

// sin 2phi, sin 4phi, sin 6phi and cos 2phi, cos 4phi, cos 6phi of one
// latitude from its sine and cosine.
struct MultipleAngles {
    real sin2, sin4, sin6, cos2, cos4, cos6;
    MultipleAngles(real s, real c) {
        sin2 = 2.0L * s * c;
        cos2 = (c - s) * (c + s);
        sin4 = 2.0L * sin2 * cos2;
        cos4 = (cos2 - sin2) * (cos2 + sin2);
        sin6 = sin4 * cos2 + cos4 * sin2;
        cos6 = cos4 * cos2 - sin4 * sin2;
    }
};

// G * (A0 phi + B0 sin 2phi + C0/2 sin 4phi + D0/3 sin 6phi) measured from
// the latitude of origin phi0: the arc of both steps (each with its own G
// and its own phi0 in radians).
class MeridianArc {
public:
    MeridianArc(real g, real phi0);
    // Arc from phi0 to phi, delta = phi - phi0 (radians), phi's multiple
    // angles in `m`.
    real Length(real delta, const MultipleAngles& m) const;
    // d(arc)/d(phi).
    real Slope(const MultipleAngles& m) const;
    // The k-th derivative of the arc by phi (k >= 1).
    real Derivative(int k, const MultipleAngles& m) const;
    real G() const { return g_; }
    real A0() const { return k_.A0; }
    // phi0 + (B0 sin 2phi0 + C0/2 sin 4phi0 + D0/3 sin 6phi0) / A0: the arc
    // to phi is G A0 (mu - this), mu the rectifying latitude of phi.
    real OriginMu() const { return originMu_; }

private:
    MeridianArcSeries k_;
    real g_, b0_, c0Half_, d0Third_;
    real sin2Phi0_, sin4Phi0_, sin6Phi0_, originMu_;
};

class Tm3Forward {
public:
    explicit Tm3Forward(real zoneOffset);
    // phi, lambda (degrees, lambda east of Greenwich) -> easting, northing (m).
    void Apply(real& easting, real& northing, real phi, real lambda) const;

private:
    real lo_;
    const MeridianArc& arc_;
};

class Tm3Inverse {
public:
    explicit Tm3Inverse(real zoneOffset);
    // easting, northing (m) -> phi, lambda (degrees). Returns the rounds the
    // footpoint iteration took (1 where the footpoint series replaces it);
    // both results are NaN when it did not settle.
    int Apply(real& phi, real& lambda, real easting, real northing) const;

private:
    real lo_;
    const MeridianArc& arc_;
};

}  // namespace tessaro
