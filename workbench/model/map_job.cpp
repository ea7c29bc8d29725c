/*
 * Works out what the map draws for a job and the texts for the place under the pointer. MapJobOf
 * gathers the sheet blocks, has MapPositions convert the points to angles, and marks the doubtful
 * ones; the last group's points are read back from the grid's cells and go the same way.
 * PositionText runs the conversion in the other direction for a single point, in a set such as
 * PointerGridSet picks. Arrays in a SystType start at index 1, while the position vectors start at
 * 0, and NaN stands for a point without a position.
 */
#include "workbench/model/map_job.h"

#include "core/bessel_constants.h"
#include "core/conversion_chain.h"
#include "core/number_text.h"
#include "core/service_region.h"
#include "core/system_kind.h"
#include "data/table/doubtful_sheets.h"
#include "workbench/model/system_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

namespace tessaro {

namespace {

// Answers for the user, so a conversion made for the map opens no dialog: Ok or Cancel where that
// is the sole button, otherwise No.
class SilentPrompter : public Prompter {
public:
    Answer ShowMessage(const std::string&, IconKind, ButtonSet buttons) override {
        return buttons == ButtonSet::Ok ? Answer::Ok : buttons == ButtonSet::Cancel ? Answer::Cancel : Answer::No;
    }
    void ShowSystemDialog() override {}
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// NaN fails the finite test, which is how callers recognise the entries MapPositions could not
// fill. Longitude is not held to a range.
bool Placed(GeoPoint p) { return std::isfinite(p.lat) && std::isfinite(p.lon) && std::fabs(p.lat) <= 90; }

// Great-circle distance on the mean sphere, metres.
double Distance(GeoPoint a, GeoPoint b) {
    constexpr double r = std::numbers::pi / 180;
    const double s1 = std::sin((b.lat - a.lat) * r / 2), s2 = std::sin((b.lon - a.lon) * r / 2);
    const double h = s1 * s1 + std::cos(a.lat * r) * std::cos(b.lat * r) * s2 * s2;
    // Rounding can lift the root a hair above 1 for nearly opposite points, where asin would give
    // NaN; min prevents that. Metres per degree times 180 / pi is the sphere's radius.
    return 2 * MapView::kMetresPerDegree * 180 / std::numbers::pi * std::asin(std::min(1.0, std::sqrt(h)));
}

// A Hatt or grid set has its sheet; a WGS84 or HEPOS set has one only where
// the job's other system is an old one, reached through that sheet's grid
// (a sheet left named from another job means nothing).
bool HasSheetOrigin(const SystType& set, const SystType& other) {
    if (set.Kind == skHatt || set.Kind == skEgsa) return true;
    const bool oldOther = other.Kind == skUTM || other.Kind == skBessel || other.Kind == skHatt;
    return HasSheet(set.Kind) && set.Kod != 0 && oldOther;
}

GeoPoint SheetOriginOf(const SystType& set) {
    // Lo counts from the Athens meridian, while map positions count from Greenwich, hence the
    // added constant.
    return {static_cast<double>(set.Fo), static_cast<double>(bessel::kAthens + set.Lo)};
}

void AddSheetBlock(const SystType& set, const SystType& other, std::vector<SheetOrigin>& blocks) {
    if (!HasSheetOrigin(set, other)) return;
    // Whole minutes make the origins comparable exactly, so two sets on the same sheet give one
    // block: Fo 37.75 becomes 2265 however its last digits fell.
    const SheetOrigin o{static_cast<int>(std::lround(static_cast<double>(set.Fo) * 60)),
                        static_cast<int>(std::lround(static_cast<double>(set.Lo) * 60))};
    if (std::find(blocks.begin(), blocks.end(), o) == blocks.end()) blocks.push_back(o);
}

// The final group's points as the grid shows them.
SystType FinalPoints(const Workbench& workbench) {
    SystType points = workbench.Sets().FinalSet;
    // Count stays 0 until the cells have been read, so the early return below yields a set without
    // points even though its arrays are still those copied from the job.
    points.Count = 0;
    const PointGrid& grid = workbench.HG();
    const int groups = grid.GroupCount();
    if (groups < 2) return points;
    // Column 0 holds the names and each group takes two columns: with 2 groups the last one is in
    // columns 3 and 4.
    const int cx = 2 * groups - 1, cy = 2 * groups;
    SilentPrompter quiet;
    // A dummy at index 0 keeps the arrays aligned with the grid rows, and is taken off again when
    // Count is set.
    std::vector<real> xs{0}, ys{0};
    for (int r = 1; r < grid.RowCount(); ++r) {
        const std::string_view tx = grid.Cell(cx, r);
        const std::string_view ty = grid.Cell(cy, r);
        // Reading ends at the first row that is half empty or unreadable; skipping it instead
        // would shift later points away from their row numbers.
        if (tx.empty() || ty.empty()) break;
        real x, y;
        try {
            ReadCoordinateCells(std::string(tx), std::string(ty), IsAngleKind(points.Kind), quiet, x, y);
        } catch (const ConversionFailure&) {
            break;
        }
        xs.push_back(x);
        ys.push_back(y);
    }
    points.Count = static_cast<std::int32_t>(xs.size()) - 1;
    points.X = std::move(xs);
    points.Y = std::move(ys);
    return points;
}

}  // namespace

bool MapJob::Bounds(GeoBox& box) const {
    bool any = false;
    auto take = [&](GeoBox b) {
        // The first box replaces whatever the caller passed in; without this the default zeros
        // would stretch the result to latitude and longitude 0. When nothing is taken, `box` is
        // left untouched.
        if (!any) box = b;
        box = {std::min(box.south, b.south), std::max(box.north, b.north), std::min(box.west, b.west),
               std::max(box.east, b.east)};
        any = true;
    };
    for (const auto* set : {&initial, &finalPoints})
        for (const MapPoint& p : *set) take({p.at.lat, p.at.lat, p.at.lon, p.at.lon});
    if (!any)
        for (SheetOrigin o : sheetBlocks) take(BlockBox(o));
    return any;
}

std::vector<GeoPoint> MapPositions(const SystType& set, SheetCoefficientSource* sheets,
                                   const GridDatumShift* datumShift) {
    // Count may exceed what the arrays hold, so the smaller wins: Count 5 with X of size 4 gives 3
    // points, as index 0 is no point. Empty arrays give 0, not -1.
    const std::int32_t n = std::max<std::int32_t>(
        0, std::min<std::int32_t>(set.Count, static_cast<std::int32_t>(set.X.size()) - 1));
    // Filled with NaN at the start, so every early return still hands back one entry per point,
    // all unplaced.
    std::vector<GeoPoint> out(static_cast<std::size_t>(n), GeoPoint{kNaN, kNaN});
    if (n == 0 || !IsKnownKind(set.Kind) || set.Kind == skNone) return out;
    const SystType* angles = &set;
    // Declared outside the branch because `angles` may point into it until the loop below has
    // finished.
    ConversionState state;
    // Bessel and WGS84 sets already hold latitude and longitude and are read as they are; other
    // kinds go through the chain as a whole, so if it returns false no point of the set is placed.
    if (set.Kind != skBessel && set.Kind != skWgs84) {
        state.ShowIntermediate = false;
        state.InitialSet = set;
        state.InitialSet.Count = n;
        state.FinalSet.Kind = skBessel;
        SilentPrompter quiet;
        Converter converter(state, quiet, sheets);
        converter.SetDatumShift(datumShift);
        if (!converter.ConvertChain(state.InitialSet, state.FinalSet)) return out;
        angles = &state.FinalSet;
    }
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const GeoPoint p{static_cast<double>(angles->X[at]), static_cast<double>(angles->Y[at])};
        if (Placed(p)) out[at - 1] = p;
    }
    return out;
}

MapJob MapJobOf(const Workbench& workbench, SheetCoefficientSource* sheets, const GridDatumShift* datumShift) {
    MapJob job;
    const ConversionState& sets = workbench.Sets();
    AddSheetBlock(sets.InitialSet, sets.FinalSet, job.sheetBlocks);
    AddSheetBlock(sets.FinalSet, sets.InitialSet, job.sheetBlocks);

    const SystType points = JobPoints(workbench);
    const std::vector<GeoPoint> at = MapPositions(points, sheets, datumShift);
    // The sheet a point should be near: its own set's, else the final set's
    // (a point 300 km from the sheet it is converted into is a typo).
    const SystType* sheetSet = HasSheetOrigin(points, sets.FinalSet)             ? &points
                               : HasSheetOrigin(sets.FinalSet, sets.InitialSet) ? &sets.FinalSet
                                                                                 : nullptr;
    const bool sheet = sheetSet != nullptr;
    // The default origin is never measured against: the distance test below runs only when `sheet`
    // is true.
    const GeoPoint origin = sheet ? SheetOriginOf(*sheetSet) : GeoPoint{};
    job.initial.reserve(at.size());
    for (std::size_t i = 0; i < at.size(); ++i) {
        if (!Placed(at[i])) {
            ++job.unplaced;
            continue;
        }
        // Entry i belongs to grid row i + 1, also when earlier points were left out, so `row` and
        // not the index in `initial` leads back to the grid.
        MapPoint p{at[i], static_cast<int>(i + 1), false};
        // Two independent tests: the region check takes the coordinates as given in the set's own
        // system, the distance check takes the converted position. Either one is enough to mark
        // the point.
        p.suspect = !InServiceRegion(points.Kind, points.X[i + 1], points.Y[i + 1]) ||
                    (sheet && Distance(at[i], origin) > kFarFromSheetMetres);
        job.suspects += p.suspect;
        job.initial.push_back(p);
    }

    // The final points are drawn only where they lie elsewhere: on the
    // other datum (WGS84 against the Bessel systems).
    const SystType final = FinalPoints(workbench);
    // True when exactly one of the two sets is WGS84: Bessel to WGS84 draws both, a grid to Hatt
    // draws the initial points alone. Final points are not tested, so they are never marked
    // suspect or counted.
    if (final.Count > 0 && (final.Kind == skWgs84) != (points.Kind == skWgs84)) {
        const std::vector<GeoPoint> fat = MapPositions(final, sheets, datumShift);
        for (std::size_t i = 0; i < fat.size(); ++i)
            if (Placed(fat[i])) job.finalPoints.push_back({fat[i], static_cast<int>(i + 1), false});
    }
    return job;
}

int HitTest(const std::vector<MapPoint>& points, const MapView& view, ScreenPoint at, double radius) {
    int best = -1;
    double bestD2 = radius * radius;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const ScreenPoint s = view.ToScreen(points[i].at);
        const double d2 = (s.x - at.x) * (s.x - at.x) + (s.y - at.y) * (s.y - at.y);
        // Starting from the squared radius makes the limit inclusive: with radius 5, a point 3 by
        // 4 pixels away gives 25 and is hit. At equal distance the later point wins.
        if (d2 <= bestD2) {
            bestD2 = d2;
            best = static_cast<int>(i);
        }
    }
    return best;
}

std::string PositionText(GeoPoint bessel, const SystType& set, SheetCoefficientSource* sheets,
                         const GridDatumShift* datumShift) {
    if (!IsKnownKind(set.Kind) || set.Kind == skNone) return {};
    ConversionState state;
    state.ShowIntermediate = false;
    state.InitialSet.Kind = skBessel;
    state.InitialSet.Resize(1);
    state.InitialSet.X[1] = bessel.lat;
    state.InitialSet.Y[1] = bessel.lon;
    // The whole set is copied because the chain needs its sheet parameters as well as its kind;
    // the points are then cut to the one being converted.
    state.FinalSet = set;
    state.FinalSet.Resize(1);
    if (set.Kind != skBessel) {
        SilentPrompter quiet;
        Converter converter(state, quiet, sheets);
        converter.SetDatumShift(datumShift);
        if (!converter.ConvertChain(state.InitialSet, state.FinalSet)) return {};
    } else {
        // A Bessel target needs no conversion, so the pointer's angles are passed on as they are.
        state.FinalSet.X[1] = bessel.lat;
        state.FinalSet.Y[1] = bessel.lon;
    }
    const double x = static_cast<double>(state.FinalSet.X[1]), y = static_cast<double>(state.FinalSet.Y[1]);
    if (!std::isfinite(x) || !std::isfinite(y)) return {};
    char text[96];
    if (IsAngleKind(set.Kind))
        std::snprintf(text, sizeof text, "φ %.6f°  λ %.6f°", x, y);
    else
        std::snprintf(text, sizeof text, "X %.2f  Y %.2f", x, y);
    return SystName(set.Kind) + ": " + text;
}

std::optional<SystType> PointerGridSet(const ConversionState& sets, const CoefTable* table, GeoPoint bessel) {
    // The initial set is asked before the final one. A grid set with Kod 0 names no sheet and is
    // passed over in favour of the table.
    for (const SystType* set : {&sets.InitialSet, &sets.FinalSet})
        if (set->Kind == skEgsa && set->Kod != 0) return *set;
    if (!table) return std::nullopt;
    const auto block = BlockOfPoint(bessel.lat, bessel.lon);
    if (!block) return std::nullopt;
    const CoefRow* chosen = nullptr;
    for (const CoefRow* row : SheetsOfBlock(*table, *block)) {
        // The first row is kept as a fallback and gives way to the first one without a warning:
        // doubtful, sound, sound picks the second, while doubtful, doubtful stays with the first.
        if (!chosen) chosen = row;
        if (!DoubtfulSheetWarning(row->periox)) {
            chosen = row;
            break;
        }
    }
    if (!chosen) return std::nullopt;
    const auto origin = RowOrigin(*chosen);
    if (!origin) return std::nullopt;
    SystType grid;
    grid.Kind = skEgsa;
    grid.Fo = origin->Fo();
    grid.Lo = origin->Lo();
    grid.Kod = chosen->kod;
    grid.Periox = chosen->periox;
    return grid;
}

std::string BlockSheetsText(const CoefTable& table, SheetOrigin block) {
    std::string sheets;
    for (const CoefRow* row : SheetsOfBlock(table, block)) {
        if (!sheets.empty()) sheets += ", ";
        sheets += std::to_string(row->kod) + " " + row->periox;
        if (DoubtfulSheetWarning(row->periox)) sheets += " (αμφίβολο)";
    }
    return OriginText(block) + ": " + (sheets.empty() ? std::string("κανένα φύλλο") : sheets);
}

}  // namespace tessaro
