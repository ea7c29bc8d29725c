/*
 * Carries points to WGS84 latitude and longitude in two stages, overwriting the coordinate vectors
 * in place. The constructor either prepares the chains to the sheet's grid or keeps a text saying
 * why there is no route. Apply runs those chains over the whole block and then shifts the points
 * one by one, while the WGS84-like systems and TM07 leave before the grid. ToWgs84 does both
 * stages for a single set.
 */
#include "geo/wgs84_points.h"

#include "core/hepos_steps.h"
#include "core/system_kind.h"

#include <cmath>

namespace tessaro::geo {

Wgs84Route::Wgs84Route(const SystType& system, const std::optional<SystType>& sheet, SheetCoefficientSource* sheets,
                       Prompter& prompter)
    : kind_(system.Kind) {
    // WGS84 itself, HTRS07 (which stands for WGS84 in the exchange formats:
    // they differ by well under a metre), TM07 (its projection) and the grid
    // need no sheet.
    if (kind_ == skWgs84 || kind_ == skHtrs07 || kind_ == skTm07 || kind_ == skEgsa) return;
    // A sheet code of 0 is refused like an absent sheet, before the coefficient table is asked.
    if (!sheet || sheet->Kind != skEgsa || sheet->Kod == 0) {
        problem_ = "the final system " + SystName(kind_) + " reaches WGS84 only through the grid of a map sheet";
        return;
    }
    SheetCoefficients found;
    if (sheets == nullptr || !sheets->LocateSheetByCode(sheet->Kod, found)) {
        problem_ = "sheet " + std::to_string(sheet->Kod) + " is not in the coefficient table";
        return;
    }
    toGrid_.reserve(2);
    // The origins are compared exactly: for a sheet at 38.25, -0.25, a Hatt system at 38.25, 0.25
    // takes the two-step way through Bessel.
    if (kind_ == skHatt && system.Fo == sheet->Fo && system.Lo == sheet->Lo) {
        toGrid_.emplace_back(system, *sheet, sheet->Kod, sheets, prompter);  // the sheet's polynomial only
    } else if (kind_ == skUTM || kind_ == skBessel || kind_ == skHatt) {
        // The chain reaches the grid of the sheet from Bessel (a Hatt point
        // of another origin is first taken back to Bessel).
        SystType bessel;
        bessel.Kind = skBessel;
        if (kind_ != skBessel) toGrid_.emplace_back(system, bessel, bessel.Kod, sheets, prompter);
        toGrid_.emplace_back(bessel, *sheet, sheet->Kod, sheets, prompter);
    } else {
        problem_ = "the final system is not one the program converts";
    }
}

std::string Wgs84Route::Apply(const GridDatumShift& shift, std::vector<real>& x, std::vector<real>& y,
                              std::vector<bool>* missing) const {
    if (missing != nullptr) missing->assign(x.size(), false);
    // Checked after the flags are sized, so a refused route still leaves one false flag a point.
    if (!problem_.empty()) return problem_;
    if (kind_ == skWgs84 || kind_ == skHtrs07) return {};
    if (kind_ == skTm07) {
        for (std::size_t i = 0; i < x.size(); ++i) Tm07ToHtrs07Step(x[i], y[i], x[i], y[i]);
        return {};
    }
    // Order matters: the chain to Bessel was stored before the one from Bessel to the grid.
    for (const PreparedChain& chain : toGrid_) chain.Apply(x.data(), y.data(), x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        real lat = 0, lon = 0;
        // The result goes to locals first, so a marked point keeps its grid values.
        if (!std::isfinite(x[i]) || !std::isfinite(y[i]) || !shift.GridToWgs84(x[i], y[i], lat, lon)) {
            if (missing != nullptr) {
                (*missing)[i] = true;
                continue;
            }
            return "point " + std::to_string(i + 1) + " has no WGS84 coordinates";
        }
        x[i] = lat;
        y[i] = lon;
    }
    return {};
}

std::string ToWgs84(const SystType& system, const std::optional<SystType>& sheet, SheetCoefficientSource* sheets,
                    Prompter& prompter, const GridDatumShift& shift, std::vector<real>& x, std::vector<real>& y,
                    std::vector<bool>* missing) {
    const Wgs84Route route(system, sheet, sheets, prompter);
    return route.Apply(shift, x, y, missing);
}

}  // namespace tessaro::geo
