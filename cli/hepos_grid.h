// The HEPOS correction grids of tessaro-cli: read from the program's shared
// files the first time a conversion meets TM07 or HTRS07; a missing or
// damaged grid is told once, and its points then have no result.
#pragma once

#include "core/conversion_chain.h"
#include "core/hepos_correction_grid.h"

#include <ostream>

namespace tessaro::cli {

// The grids, or null after the one message on `err`.
const HeposCorrectionGrid* HeposGridOnce(std::ostream& err);

// What to add to "no result" for a point of such a chain.
inline constexpr const char* kOutsideHeposGrids = " (outside the HEPOS correction grids)";

}  // namespace tessaro::cli
