#include "geo/wgs84_points.h"

#include "core/hepos_steps.h"
#include "core/prepared_chain.h"
#include "core/system_kind.h"

#include <cmath>

namespace tessaro::geo {

namespace {

void Carry(const SystType& from, const SystType& to, SheetCoefficientSource* sheets, Prompter& prompter,
           std::vector<real>& x, std::vector<real>& y) {
    const PreparedChain chain(from, to, to.Kod, sheets, prompter);
    chain.Apply(x.data(), y.data(), x.size());
}

}  // namespace

std::string ToWgs84(const SystType& system, const std::optional<SystType>& sheet, SheetCoefficientSource* sheets,
                    Prompter& prompter, const GridDatumShift& shift, std::vector<real>& x, std::vector<real>& y,
                    std::vector<bool>* missing) {
    if (missing != nullptr) missing->assign(x.size(), false);
    if (system.Kind == skWgs84) return {};  // the final system is WGS84 itself
    // HTRS07 stands for WGS84 in the exchange formats (they differ by well
    // under a metre); TM07 is its projection.
    if (system.Kind == skHtrs07) return {};
    if (system.Kind == skTm07) {
        for (std::size_t i = 0; i < x.size(); ++i) Tm07ToHtrs07Step(x[i], y[i], x[i], y[i]);
        return {};
    }
    if (system.Kind != skEgsa) {
        if (!sheet || sheet->Kind != skEgsa || sheet->Kod == 0) {
            return "the final system " + SystName(system.Kind) + " reaches WGS84 only through the grid of a map sheet";
        }
        SheetCoefficients found;
        if (sheets == nullptr || !sheets->LocateSheetByCode(sheet->Kod, found)) {
            return "sheet " + std::to_string(sheet->Kod) + " is not in the coefficient table";
        }
        if (system.Kind == skHatt && system.Fo == sheet->Fo && system.Lo == sheet->Lo) {
            Carry(system, *sheet, sheets, prompter, x, y);  // Hatt of the sheet itself: its polynomial only
        } else if (system.Kind == skUTM || system.Kind == skBessel || system.Kind == skHatt) {
            // The chain reaches the grid of the sheet from Bessel (a Hatt
            // point of another origin is first taken back to Bessel).
            SystType bessel;
            bessel.Kind = skBessel;
            if (system.Kind != skBessel) Carry(system, bessel, sheets, prompter, x, y);
            Carry(bessel, *sheet, sheets, prompter, x, y);
        } else {
            return "the final system is not one the program converts";
        }
    }
    for (std::size_t i = 0; i < x.size(); ++i) {
        real lat = 0, lon = 0;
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

}  // namespace tessaro::geo
