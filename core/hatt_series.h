// The two Hatt steps prepared for one sheet origin: the origin's radii and
// the series coefficients are computed once, so converting many points costs
// only the per-point polynomials. Every result is bit for bit the one
// BesselToHatt / HattToBessel give for the same point.
#pragma once

#include "core/real.h"

namespace tessaro {

class HattForward {
public:
    // fo, lo: the sheet origin (degrees; lo from the Athens meridian).
    HattForward(real fo, real lo);
    // phi, lambda (degrees, lambda east of Greenwich) -> X east, Y north (m).
    void Apply(real& x, real& y, real phi, real lambda) const;

private:
    real phiR_, lambdaR_;
    real k1_, k2_, k3_, k4_, k5_, k6_, k7_, k8_, k9_, k10_, k11_, k12_;
};

class HattInverse {
public:
    HattInverse(real fo, real lo);
    // X, Y (m) -> phi, lambda (degrees, lambda east of Greenwich).
    void Apply(real& phi, real& lambda, real x, real y) const;

private:
    real phiR_, lambdaR_;
    real a1_, a2_, a3_, a4_, a5_, a6_, a7_;
    real b1_, b2_, b3_, b4_, b5_, b6_;
};

}  // namespace tessaro
