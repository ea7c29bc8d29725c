// WGS84 latitude and longitude of points given in one of the program's
// systems, reached through the national grid: grid points directly through
// the datum shift, others first through the chain to the grid of a map
// sheet.
#pragma once

#include "core/grid_datum_shift.h"
#include "core/prompter.h"
#include "core/sheet_coefficients.h"
#include "core/syst_type.h"

#include <optional>
#include <string>
#include <vector>

namespace tessaro::geo {

// `x`, `y` hold the points in `system` (the final system of a job) and
// become latitude and longitude in degrees. `sheet` is the grid (kind grid,
// with the origin and code of a sheet) that non-grid points are carried to,
// with its polynomial from `sheets`. Returns an empty text when every point
// arrived, else why not (English, one line); the values are then undefined.
// With `missing`, a point without WGS84 coordinates is no reason to stop:
// it is marked there (one flag a point) and the others go on.
std::string ToWgs84(const SystType& system, const std::optional<SystType>& sheet, SheetCoefficientSource* sheets,
                    Prompter& prompter, const GridDatumShift& shift, std::vector<real>& x, std::vector<real>& y,
                    std::vector<bool>* missing = nullptr);

}  // namespace tessaro::geo
