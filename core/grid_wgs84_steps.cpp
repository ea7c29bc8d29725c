/*
 * Hands each point to the supplied datum shift, one function per direction, and gives NaN in both
 * outputs when the pointer is null or the call returns false.
 */
#include "core/grid_wgs84_steps.h"

#include <limits>

namespace tessaro {

namespace {
constexpr real kNoResult = std::numeric_limits<real>::quiet_NaN();
}

void EgsaToWgs84(real& lat, real& lon, real x, real y, const GridDatumShift* shift) {
    real a, b;
    if (shift == nullptr || !shift->GridToWgs84(x, y, a, b)) a = b = kNoResult;
    lat = a;
    lon = b;
}

void Wgs84ToEgsa(real& x, real& y, real lat, real lon, const GridDatumShift* shift) {
    real a, b;
    if (shift == nullptr || !shift->Wgs84ToGrid(lat, lon, a, b)) a = b = kNoResult;
    x = a;
    y = b;
}

}  // namespace tessaro
