// The steps of one conversion, each prepared once for its parameters, for
// converting many points: the batch converter's engine and the chain's.
// Every point comes out bit for bit as the per-point steps give it.
#pragma once

#include "core/conversion_chain.h"
#include "core/egsa_to_hatt.h"
#include "core/hepos_correction_grid.h"
#include "core/hatt_series.h"
#include "core/prompter.h"
#include "core/sheet_coefficients.h"
#include "core/syst_type.h"
#include "core/tm3_series.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tessaro {

class PreparedChain {
public:
    // The steps from `source`'s kind to `target`'s (as PlanChain picks them),
    // with the parameters handed on in double precision as the chain does.
    // `sheetCode` is the sheet of the grid step, looked up in `sheets` here,
    // once; when it has no sheet, every point the grid step meets shows the
    // warning through `prompter` and stays in Hatt coordinates. The way back
    // from the grid uses the source's sheet (`source.Kod`) the same way. The
    // WGS84 steps go through `datumShift` (no result without one); it is
    // not safe for several threads at once.
    PreparedChain(const SystType& source, const SystType& target, std::int32_t sheetCode,
                  SheetCoefficientSource* sheets, Prompter& prompter, const GridDatumShift* datumShift = nullptr);

    int StepCount() const { return static_cast<int>(steps_.size()); }
    int Slot(int step) const { return steps_.at(static_cast<std::size_t>(step)).slot; }

    // The HEPOS correction grids for the TM07 <-> grid steps (no result
    // without them).
    void SetHeposGrid(const HeposCorrectionGrid* grid) { heposGrid_ = grid; }

    // Applies step `step` (0-based) to points x[0..n), y[0..n) in place.
    // `h`, when given, holds the points' heights for the HEPOS steps (else 0).
    void ApplyStep(int step, real* x, real* y, std::size_t n, const real* h = nullptr) const;

    // Applies every step to each point in turn. Safe to call from several
    // threads at once on different points, unless the sheet was missing.
    void Apply(real* x, real* y, std::size_t n, const real* h = nullptr) const;

private:
    struct Step {
        int slot;
        std::size_t index;  // into the vector of its kind
    };
    void ApplyOne(const Step& step, real& x, real& y, real h) const;

    std::vector<Step> steps_;
    std::vector<Tm3Inverse> tm3Inverse_;
    std::vector<Tm3Forward> tm3Forward_;
    std::vector<HattForward> hattForward_;
    std::vector<HattInverse> hattInverse_;
    std::optional<SheetCoefficients> sheet_;
    std::optional<SheetPolynomialInverse> sourceSheet_;
    Prompter& prompter_;
    const GridDatumShift* datumShift_;
    const HeposCorrectionGrid* heposGrid_ = nullptr;
};

}  // namespace tessaro
