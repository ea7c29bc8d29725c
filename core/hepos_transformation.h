// The official HTRS07 (HEPOS) <-> EGSA87 transformation of the Hellenic
// Cadastre: TM07 -> HTRS07 latitude/longitude -> geocentric on GRS80 (with
// the point's height) -> seven-parameter Helmert, coordinate-frame
// convention -> GGRS87 latitude/longitude -> the grid's Transverse Mercator,
// plus the correction interpolated in the 2 km grids at the point's TM07
// position. Good to a few centimetres; the arithmetic is 80-bit throughout.
#pragma once

#include "core/hepos_correction_grid.h"
#include "core/real.h"

namespace tessaro {

// Geodetic latitude, longitude (degrees), height (m) <-> geocentric X, Y, Z
// (m) on GRS80.
void Grs80ToGeocentric(real phi, real lambda, real h, real& x, real& y, real& z);
void GeocentricToGrs80(real x, real y, real z, real& phi, real& lambda, real& h);

// HTRS07 geocentric -> GGRS87 geocentric by the published seven parameters.
void Htrs07ToGgrs87Geocentric(real x, real y, real z, real& gx, real& gy, real& gz);
// Its exact inverse (the 3x3 system solved, not the parameters negated).
void Ggrs87ToHtrs07Geocentric(real gx, real gy, real gz, real& x, real& y, real& z);

// Steps 1-3 alone (no correction): TM07 E, N and height -> grid X, Y.
void Tm07ToEgsaWithoutCorrection(real e, real n, real h, real& x, real& y);
void EgsaToTm07WithoutCorrection(real x, real y, real h, real& e, real& n);

// The whole transformation with the correction grids. Without a grid, or
// outside it, there is no result (false).
bool Tm07ToEgsa(const HeposCorrectionGrid& grid, real e, real n, real h, real& x, real& y);
// The inverse, iterated until the forward transformation of the result gives
// back (x, y) within kHeposInverseTolerance; false when the point leaves the
// grid on the way or the iteration does not settle.
bool EgsaToTm07(const HeposCorrectionGrid& grid, real x, real y, real h, real& e, real& n);

inline constexpr real kHeposInverseTolerance = 1e-4L;  // metres

// The iteration rounds the last EgsaToTm07 call on this thread took.
int LastHeposInverseRounds();

}  // namespace tessaro
