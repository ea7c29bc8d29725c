// Transverse Mercator on the GRS80 ellipsoid by Krüger's series in the third
// flattening to n^6 (Karney, "Transverse Mercator with an accuracy of a few
// nanometers", J. Geodesy 85, 2011): within 4 000 km of the central
// meridian the series are good to a few nanometres. Angles in degrees,
// lengths in metres. Serves both HEPOS projections: TM07 (HTRS07) and the
// national grid's (GGRS87), which differ only in their false northing.
#pragma once

#include "core/real.h"

#include <array>

namespace tessaro {

class Grs80TransverseMercator {
public:
    Grs80TransverseMercator(real centralMeridian, real scale, real falseEasting, real falseNorthing);

    // latitude, longitude (degrees) -> easting, northing (m)
    void Forward(real phi, real lambda, real& easting, real& northing) const;
    // easting, northing (m) -> latitude, longitude (degrees)
    void Inverse(real easting, real northing, real& phi, real& lambda) const;

    // The same with the angles as sines and cosines: the latitude and the
    // longitude from the central meridian. The HEPOS steps hand these on
    // from one step to the next without turning them into angles.
    struct Trig {
        real sinPhi, cosPhi, sinDLam, cosDLam;
    };
    void ForwardTrig(const Trig& g, real& easting, real& northing) const;
    void InverseTrig(real easting, real northing, Trig& g) const;

    // Sine and cosine of the central meridian.
    real SinLon0() const { return sinLon0_; }
    real CosLon0() const { return cosLon0_; }

    // A series' coefficients as the Clenshaw sums of the Trig functions take
    // them: the first in 80 bits, the others (below 1e-5, so their rounding
    // to double is far below 1e-19) as doubles, which load faster.
    struct Series {
        real first;
        std::array<double, 5> rest;
    };

private:
    real lon0_, k0A_, invK0A_, fe_, fn_;
    real sinLon0_ = 0, cosLon0_ = 1;
    std::array<real, 6> alpha_{}, beta_{}, delta_{};
    Series alphaSeries_{}, betaSeries_{}, deltaSeries_{};
};

// GRS80: semi-major axis (m) and flattening.
inline constexpr real kGrs80A = 6378137.0L;
inline constexpr real kGrs80F = 1.0L / 298.257222101L;

// TM07: 24 E, scale 0.9996, 500 000 m east, -2 000 000 m north.
const Grs80TransverseMercator& Tm07Projection();
// The national grid (EGSA87): the same on GGRS87, northing 0.
const Grs80TransverseMercator& EgsaProjection();

}  // namespace tessaro
