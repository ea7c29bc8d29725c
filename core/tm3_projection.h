// The 3-degree Transverse Mercator ("UTM") of the Bessel ellipsoid: zones
// about the Athens meridian shifted by the zone offset, latitude of origin
// 34 N, scale 0.9999 on the central meridian, false easting 200000 m.
// Series to the 7th power of the longitude difference; inside the zones the
// forward and inverse steps close to a few micrometres.
#pragma once

#include "core/real.h"

namespace tessaro {

// phi, lambda (degrees, lambda east of Greenwich) -> easting, northing (m).
// P1 is the zone offset `Lo` in degrees from the Athens meridian; P2 unused.
// A negative latitude gives the northing of the mirrored point.
void BesselToUtm(real& easting, real& northing, real phi, real lambda, real p2, real lo);

// easting, northing (m) -> phi, lambda (degrees, lambda east of Greenwich).
// P1 is the zone offset; P2 unused. A negative northing is taken as the
// mirror image south of the origin parallel: the footpoint is found for
// |northing| and the latitude comes out negated. When the footpoint
// iteration does not settle within kFootpointRoundLimit rounds (absurd
// northings, of the order of 10^13 m) both results are NaN.
void UtmToBessel(real& phi, real& lambda, real easting, real northing, real p2, real lo);

inline constexpr int kFootpointRoundLimit = 100;

// Rounds the footpoint iteration of the last UtmToBessel call on this thread
// took (for tests and measurements).
int LastFootpointRounds();

}  // namespace tessaro
