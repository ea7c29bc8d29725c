// WGS84 latitude and longitude of points given in one of the program's
// systems, reached through the national grid: grid points directly through
// the datum shift, others first through the chain to the grid of a map
// sheet.
#pragma once

#include "core/grid_datum_shift.h"
#include "core/prepared_chain.h"
#include "core/prompter.h"
#include "core/sheet_coefficients.h"
#include "core/syst_type.h"

#include <optional>
#include <string>
#include <vector>

namespace tessaro::geo {

// The way from `system` (the final system of a job) to WGS84, prepared once
// for points handed over in blocks. `sheet` is the grid (kind grid, with the
// origin and code of a sheet) that non-grid points are carried to, with its
// polynomial from `sheets`; the chain's messages go to `prompter`.
class Wgs84Route {
public:
    Wgs84Route(const SystType& system, const std::optional<SystType>& sheet, SheetCoefficientSource* sheets,
               Prompter& prompter);
    // Why the route cannot be had (English, one line); empty when it can.
    const std::string& Problem() const { return problem_; }
    // `x`, `y` hold points in the system and become latitude and longitude
    // in degrees. Returns an empty text when every point arrived, else why
    // not; the values are then undefined. With `missing`, a point without
    // WGS84 coordinates is no reason to stop: it is marked there (one flag a
    // point) and the others go on.
    std::string Apply(const GridDatumShift& shift, std::vector<real>& x, std::vector<real>& y,
                      std::vector<bool>* missing = nullptr) const;

private:
    int kind_;
    std::string problem_;
    std::vector<PreparedChain> toGrid_;  // the steps to the sheet's grid, none for the grid itself
};

// The route for one set of points at once.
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
