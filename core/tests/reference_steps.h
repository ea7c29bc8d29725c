// The four projection steps evaluated the plain way, every quantity
// recomputed for every point, exactly as the published series read. The
// prepared steps must give the same bits.
#pragma once

#include "core/real.h"

namespace tessaro::reference {

void BesselToUtm(real& easting, real& northing, real phi, real lambda, real lo);
void UtmToBessel(real& phi, real& lambda, real easting, real northing, real lo);
void BesselToHatt(real& x, real& y, real phi, real lambda, real fo, real lo);
void HattToBessel(real& phi, real& lambda, real x, real y, real fo, real lo);

}  // namespace tessaro::reference
