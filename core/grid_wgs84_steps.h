// The national grid <-> WGS84 steps of the chain. The datum shift itself is
// supplied from outside core (PROJ, in geo/) through GridDatumShift; its
// accuracy is that of the standard three-parameter transformation, about 1 m.
#pragma once

#include "core/grid_datum_shift.h"
#include "core/real.h"

namespace tessaro {

// grid X, Y (m) -> WGS84 latitude, longitude (degrees). Both results are NaN
// (no result) when there is no shift or it fails for the point.
void EgsaToWgs84(real& lat, real& lon, real x, real y, const GridDatumShift* shift);

// WGS84 latitude, longitude (degrees) -> grid X, Y (m); NaN as above.
void Wgs84ToEgsa(real& x, real& y, real lat, real lon, const GridDatumShift* shift);

}  // namespace tessaro
