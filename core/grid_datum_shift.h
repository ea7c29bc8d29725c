// The datum shift between the national grid and WGS84, as the conversion
// sees it. The work is done outside core (by PROJ, in geo/); core only
// knows this interface.
#pragma once

#include "core/real.h"

namespace tessaro {

// National grid EGSA87 (EPSG:2100) <-> WGS84 geographic (EPSG:4326), supplied by a layer
// outside core (PROJ). One instance per thread.
class GridDatumShift {
public:
    virtual ~GridDatumShift() = default;
    // grid X (easting), Y (northing) in metres -> WGS84 latitude, longitude in degrees
    virtual bool GridToWgs84(real x, real y, real& lat, real& lon) const = 0;
    virtual bool Wgs84ToGrid(real lat, real lon, real& x, real& y) const = 0;
};

}  // namespace tessaro
