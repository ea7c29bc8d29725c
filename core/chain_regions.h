// A conversion that notes, point by point, which of the sets it passes
// through (intermediates included) lie outside their region: a point far
// from the Hatt sheet a chain crosses on its way to the grid converts with
// the same loss of accuracy as one given in that sheet.
#pragma once

#include "core/prepared_chain.h"
#include "core/real.h"

#include <cstddef>

namespace tessaro {

// Applies every step of `chain` to points x[0..n), y[0..n), giving the same
// values as chain.Apply, and ORs into marks[i] the region marks
// (RegionMark) of every set point i reaches: the intermediates and the
// result. The source's mark is the caller's, who knows its kind. `h`: the
// points' heights for the HEPOS steps, or null.
void ApplyNotingRegions(const PreparedChain& chain, real* x, real* y, unsigned* marks, std::size_t n,
                        const real* h = nullptr);

}  // namespace tessaro
