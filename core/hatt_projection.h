// The Hatt projection of one map sheet: the azimuthal equidistant projection
// of the Bessel ellipsoid about the sheet origin, as a power series to the
// fourth order. The truncation shows at the millimetre level near the sheet
// corners (about 2 mm at 28 km from the origin).
#pragma once

#include "core/real.h"

namespace tessaro {

// phi, lambda (degrees, lambda east of Greenwich) -> X east, Y north of the
// sheet origin (m). P2 = origin latitude `Fo`, P1 = origin longitude `Lo`
// from the Athens meridian, both degrees.
void BesselToHatt(real& x, real& y, real phi, real lambda, real fo, real lo);

// X, Y (m) -> phi, lambda (degrees, lambda east of Greenwich); parameters as
// in BesselToHatt.
void HattToBessel(real& phi, real& lambda, real x, real y, real fo, real lo);

}  // namespace tessaro
