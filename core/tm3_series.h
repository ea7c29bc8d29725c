// The two TM3 steps prepared for one zone: everything that depends only on
// the ellipsoid and the zone offset is computed once, so converting many
// points costs only the per-point series. Every result is bit for bit the
// one BesselToUtm / UtmToBessel give for the same point.
#pragma once

#include "core/real.h"

namespace tessaro {

// Helmert's meridian arc coefficients in n = (1 - r)/(1 + r), r = sqrt(1 - e^2).
struct MeridianArcSeries {
    real r, n, A0, B0, C0, D0;
    MeridianArcSeries();
};

class Tm3Forward {
public:
    explicit Tm3Forward(real zoneOffset);
    // phi, lambda (degrees, lambda east of Greenwich) -> easting, northing (m).
    void Apply(real& easting, real& northing, real phi, real lambda) const;

private:
    real lo_;
    MeridianArcSeries k_;
    real g_, s1_, s1Squared_, s1Fourth_;
};

class Tm3Inverse {
public:
    explicit Tm3Inverse(real zoneOffset);
    // easting, northing (m) -> phi, lambda (degrees). Returns the rounds the
    // footpoint iteration took; both results are NaN when it did not settle.
    int Apply(real& phi, real& lambda, real easting, real northing) const;

private:
    real MeridianArc(real phi) const;

    real lo_;
    MeridianArcSeries k_;
    real g_, s1_;
};

}  // namespace tessaro
