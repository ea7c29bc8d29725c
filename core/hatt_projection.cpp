#include "core/hatt_projection.h"

#include "core/hatt_series.h"

#include <cstring>

namespace tessaro {

namespace {

// The sheet origin's quantities (a sine and cosine, a root and a score of
// divisions) cost several times the point's own polynomial, and callers
// convert point after point of one sheet: each thread keeps the step of the
// last origin it met. The origin is matched by its bits: -0 and 0, whose
// series differ in the sign of a zero, are two origins.
bool SameBits(real a, real b) { return std::memcmp(&a, &b, 10) == 0; }

template <class Step>
const Step& StepFor(real fo, real lo) {
    struct Last {
        real fo, lo;
        Step step;
    };
    thread_local Last last{fo, lo, Step(fo, lo)};
    if (!SameBits(last.fo, fo) || !SameBits(last.lo, lo)) last = Last{fo, lo, Step(fo, lo)};
    return last.step;
}

}  // namespace

void BesselToHatt(real& x, real& y, real phi, real lambda, real fo, real lo) {
    StepFor<HattForward>(fo, lo).Apply(x, y, phi, lambda);
}

void HattToBessel(real& phi, real& lambda, real x, real y, real fo, real lo) {
    StepFor<HattInverse>(fo, lo).Apply(phi, lambda, x, y);
}

}  // namespace tessaro
