#include "core/hepos_correction_grid.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tessaro {

bool HeposCorrectionGrid::Valid() const {
    const auto nodes = static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns);
    return rows >= 2 && columns >= 2 && spacing > 0 && east.size() == nodes && north.size() == nodes;
}

bool HeposCorrectionGrid::Correction(real easting, real northing, real& dE, real& dN) const {
    if (!Valid()) return false;
    const real u = (easting - firstEasting) / spacing;
    const real v = (northing - firstNorthing) / spacing;
    // Written so that NaN fails too.
    if (!(u >= 0 && v >= 0 && u <= columns - 1 && v <= rows - 1)) return false;
    // A point on the last row or column takes the cell below or left of it.
    // Truncated through double: the x87's own conversion switches the
    // rounding mode twice. A u just below a whole number may round up to it;
    // fu is then about -1e-16, which moves the result by nothing measurable.
    const int c = std::min(static_cast<int>(static_cast<double>(u)), columns - 2);
    const int r = std::min(static_cast<int>(static_cast<double>(v)), rows - 2);
    const real fu = u - c, fv = v - r;
    const std::size_t i00 = static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(c);
    const std::size_t i10 = i00 + 1, i01 = i00 + static_cast<std::size_t>(columns), i11 = i01 + 1;
    const auto blend = [&](const std::vector<real>& g) {
        return (1 - fv) * ((1 - fu) * g[i00] + fu * g[i10]) + fv * ((1 - fu) * g[i01] + fu * g[i11]);
    };
    dE = blend(east);
    dN = blend(north);
    return true;
}

}  // namespace tessaro
