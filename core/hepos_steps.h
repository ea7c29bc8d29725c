// The HEPOS steps of the chain: grid <-> TM07 by the official transformation
// (with the point's height), TM07 <-> HTRS07 latitude/longitude by TM07's
// projection. A point the transformation cannot serve (outside the
// correction grids, no grids loaded) comes out as NaN: no result.
#pragma once

#include "core/hepos_correction_grid.h"
#include "core/real.h"

namespace tessaro {

// TM07 E, N (m) and height h (m) -> grid X, Y (m).
void Tm07ToEgsaStep(real& x, real& y, real e, real n, real h, const HeposCorrectionGrid* grid);
// grid X, Y (m) and height -> TM07 E, N (m).
void EgsaToTm07Step(real& e, real& n, real x, real y, real h, const HeposCorrectionGrid* grid);
// TM07 E, N (m) <-> HTRS07 latitude, longitude (degrees).
void Tm07ToHtrs07Step(real& phi, real& lambda, real e, real n);
void Htrs07ToTm07Step(real& e, real& n, real phi, real lambda);

}  // namespace tessaro
