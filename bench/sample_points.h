// The points every benchmark converts: one fixed, pseudo-random cloud inside
// UTM zone 0 and one around a map sheet origin, in each system the steps
// take, so that every step and its PROJ counterpart see the same points.
#pragma once

#include "core/real.h"

#include <cstddef>
#include <vector>

namespace tessaro::bench {

inline constexpr std::size_t kPointCount = 4096;

// The sheet the Hatt and grid benchmarks use: origin 38 15' N, 30' west of
// the Athens meridian.
inline constexpr real kSheetFo = 38.25L;
inline constexpr real kSheetLo = -0.5L;
inline constexpr int kSheetCode = 1;

struct PointCloud {
    std::vector<real> x, y;
};

struct SamplePoints {
    PointCloud zoneBessel;  // phi, lambda (degrees) across zone 0
    PointCloud zoneUtm;     // the same points, zone 0 easting/northing
    PointCloud sheetBessel; // phi, lambda within a quarter degree of the sheet origin
    PointCloud sheetHatt;   // the same points, Hatt X/Y of the sheet
    PointCloud sheetUtm;    // the same points, zone 0 easting/northing
};

const SamplePoints& Samples();

}  // namespace tessaro::bench
