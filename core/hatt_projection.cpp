#include "core/hatt_projection.h"

#include "core/hatt_series.h"

namespace tessaro {

// One point: the sheet origin's quantities are worked out for it alone.
// Converting many points of one sheet, HattForward / HattInverse keep them.
void BesselToHatt(real& x, real& y, real phi, real lambda, real fo, real lo) {
    HattForward(fo, lo).Apply(x, y, phi, lambda);
}

void HattToBessel(real& phi, real& lambda, real x, real y, real fo, real lo) {
    HattInverse(fo, lo).Apply(phi, lambda, x, y);
}

}  // namespace tessaro
