// The HEPOS correction grids in memory: dE and dN (metres) on 2 km nodes in
// TM07 coordinates, interpolated bilinearly. A point outside the nodes has
// no correction; nothing is extrapolated. Reading the files is data/'s.
#pragma once

#include "core/real.h"

#include <vector>

namespace tessaro {

struct HeposCorrectionGrid {
    int rows = 0;            // northings, south to north
    int columns = 0;         // eastings, west to east
    real spacing = 0;        // metres
    real firstNorthing = 0;  // of row 0, TM07
    real firstEasting = 0;   // of column 0, TM07
    std::vector<real> east;   // rows * columns, row by row, metres
    std::vector<real> north;  // likewise

    bool Valid() const;
    // TM07 easting, northing -> the corrections (m); false outside the nodes.
    bool Correction(real easting, real northing, real& dE, real& dN) const;
};

}  // namespace tessaro
