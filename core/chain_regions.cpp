/*
 * Runs a prepared chain one step at a time over all points, so that each step's results can be
 * checked against their region before the next step overwrites them.
 */
#include "core/chain_regions.h"

#include "core/conversion_chain.h"
#include "core/service_region.h"

namespace tessaro {

void ApplyNotingRegions(const PreparedChain& chain, real* x, real* y, unsigned* marks, std::size_t n,
                        const real* h) {
    const int steps = chain.StepCount();
    for (int step = 0; step < steps; ++step) {
        chain.ApplyStep(step, x, y, n, h);
        const int kind = StepResultKind(chain.Slot(step));
        const bool intermediate = step + 1 < steps;
        // Marks are only ever added, so the caller must initialise them.
        for (std::size_t i = 0; i < n; ++i) marks[i] |= RegionMark(kind, x[i], y[i], intermediate);
    }
}

}  // namespace tessaro
