/*
 * Adapts the transformation and the TM07 projection to chain steps that return nothing, so failure
 * travels in the values themselves. A caller detects it by testing the outputs for NaN.
 */
#include "core/hepos_steps.h"

#include "core/grs80_transverse_mercator.h"
#include "core/hepos_transformation.h"

#include <limits>

namespace tessaro {

namespace {
constexpr real kNoResult = std::numeric_limits<real>::quiet_NaN();
}

void Tm07ToEgsaStep(real& x, real& y, real e, real n, real h, const HeposCorrectionGrid* grid) {
    real a, b;
    // The null test has to come first, since the call dereferences the grid. Both coordinates
    // become NaN together, so a refused point leaves no half result.
    if (grid == nullptr || !Tm07ToEgsa(*grid, e, n, h, a, b)) a = b = kNoResult;
    x = a;
    y = b;
}

void EgsaToTm07Step(real& e, real& n, real x, real y, real h, const HeposCorrectionGrid* grid) {
    real a, b;
    if (grid == nullptr || !EgsaToTm07(*grid, x, y, h, a, b)) a = b = kNoResult;
    e = a;
    n = b;
}

void Tm07ToHtrs07Step(real& phi, real& lambda, real e, real n) {
    real a, b;
    Tm07Projection().Inverse(e, n, a, b);
    phi = a;
    lambda = b;
}

void Htrs07ToTm07Step(real& e, real& n, real phi, real lambda) {
    real a, b;
    Tm07Projection().Forward(phi, lambda, a, b);
    e = a;
    n = b;
}

}  // namespace tessaro
