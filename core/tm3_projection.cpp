#include "core/tm3_projection.h"

#include "core/tm3_series.h"

namespace tessaro {

namespace {
thread_local int lastFootpointRounds = 0;
}  // namespace

int LastFootpointRounds() { return lastFootpointRounds; }

// One point: the zone's quantities are worked out for it alone. Converting
// many points with one zone, Tm3Forward / Tm3Inverse keep them instead.
void BesselToUtm(real& easting, real& northing, real phi, real lambda, real /*p2*/, real lo) {
    Tm3Forward(lo).Apply(easting, northing, phi, lambda);
}

void UtmToBessel(real& phi, real& lambda, real easting, real northing, real /*p2*/, real lo) {
    lastFootpointRounds = Tm3Inverse(lo).Apply(phi, lambda, easting, northing);
}

}  // namespace tessaro
