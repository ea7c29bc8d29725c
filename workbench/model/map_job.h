// The job as the map shows it: each point of the grid at its latitude and
// longitude (taken to Bessel through the chain, silently, as the sheet
// suggestions do), marked when it lies outside the region of its system or
// far from its sheet; the final points too when they lie elsewhere (another
// datum); and the blocks of the job's sheets.
#pragma once

#include "core/grid_datum_shift.h"
#include "core/sheet_coefficients.h"
#include "data/table/coef_table.h"
#include "workbench/model/map_view.h"
#include "workbench/model/workbench.h"

#include <optional>
#include <vector>

namespace tessaro {

struct MapPoint {
    GeoPoint at;
    int row = 0;           // row of the point grid (1 ..)
    bool suspect = false;  // outside its system's region, or far from the sheet of its set or of the final set
};

struct MapJob {
    std::vector<MapPoint> initial;   // the points that have a position
    std::vector<MapPoint> finalPoints;    // empty unless the final set lies elsewhere
    std::vector<SheetOrigin> sheetBlocks;  // blocks of the initial, final and Hatt sheets
    int unplaced = 0;                // points the chain gave no position
    int suspects = 0;                // initial points marked suspect

    // The box around every point; the sheet blocks when there are no points;
    // false when there is neither.
    bool Bounds(GeoBox& box) const;
};

// A point further than this from its sheet's origin is marked (the Hatt
// series hold within 100 km).
inline constexpr double kFarFromSheetMetres = 100'000;

// `sheets` serves the grid sets' polynomials, `datumShift` WGS84 (either may
// be null: those points are then unplaced).
MapJob MapJobOf(const Workbench& workbench, SheetCoefficientSource* sheets, const GridDatumShift* datumShift);

// Positions of points 1..Count of `set` (Bessel latitude/longitude, or the
// WGS84 values of a WGS84 set); a point without one is NaN.
std::vector<GeoPoint> MapPositions(const SystType& set, SheetCoefficientSource* sheets,
                                   const GridDatumShift* datumShift);

// The index in `points` of the point nearest to `at` within `radius` pixels
// of the view, or -1.
int HitTest(const std::vector<MapPoint>& points, const MapView& view, ScreenPoint at, double radius);

// The pointer's position in the system of `set` (its kind and parameters):
// "X: 4205123.45  Y: 480123.12", or "φ: 38°00΄00.00΄΄ ..." for angles;
// empty where the chain gives none.
std::string PositionText(GeoPoint bessel, const SystType& set, SheetCoefficientSource* sheets,
                         const GridDatumShift* datumShift);

// The grid set the pointer's grid position is given in: the job's own grid
// set where the initial or final system is the grid, else the grid of the
// first sound sheet of the block under the pointer (the first doubtful one
// where the block has no other); nothing where the block has no sheet.
std::optional<SystType> PointerGridSet(const ConversionState& sets, const CoefTable* table, GeoPoint bessel);

// The sheets of a block, as the map names them under the pointer:
// "37o 45΄ / -0o 15΄: 6 Αγ.Μαρίνα, 20 Αθήναι-Πειραιεύς", a doubtful sheet
// followed by " (αμφίβολο)", or "...: κανένα φύλλο".
std::string BlockSheetsText(const CoefTable& table, SheetOrigin block);

}  // namespace tessaro
