#pragma once

#include "bench/ratio_reporter.h"

#include <vector>

namespace tessaro::bench {

// Registers the step and chain benchmarks; returns the lines of the closing
// comparison table.
std::vector<Comparison> RegisterStepBenchmarks();

}  // namespace tessaro::bench
