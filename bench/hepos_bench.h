#pragma once

#include "bench/ratio_reporter.h"

#include <vector>

namespace tessaro::bench {

// Registers TM07 <-> grid (the HEPOS transformation with the shipped grids)
// against PROJ's Helmert pipeline plus the same bilinear interpolation;
// returns the lines of the closing comparison table.
std::vector<Comparison> RegisterHeposBenchmarks();

}  // namespace tessaro::bench
