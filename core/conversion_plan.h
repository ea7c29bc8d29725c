// A conversion made ready for many points, the same way for every front end:
// the pre-check of the two systems, the sheets the chain needs fetched, the
// steps prepared, the HEPOS grids handed over when the chain meets them, and
// the number of threads the chain may run on.
#pragma once

#include "core/conversion_chain.h"
#include "core/conversion_state.h"
#include "core/grid_datum_shift.h"
#include "core/hepos_correction_grid.h"
#include "core/prepared_chain.h"
#include "core/prompter.h"
#include "core/sheet_coefficients.h"

#include <functional>
#include <optional>

namespace tessaro {

// What the steps of a chain need beyond their own parameters.
struct ChainNeeds {
    bool sheetPolynomial = false;  // Hatt <-> grid: a sheet's coefficients
    bool datumShift = false;       // grid <-> WGS84: PROJ's transformation, which serves one thread
    bool heposGrid = false;        // grid <-> TM07: the HEPOS correction grids
};
ChainNeeds NeedsOf(const ChainPlan& plan);

struct ConversionSources {
    SheetCoefficientSource* sheets = nullptr;      // null: no coefficient table
    const GridDatumShift* datumShift = nullptr;    // null: a build without PROJ
    // Asked only when the chain meets the grids; null (or a null answer)
    // leaves those points without a result.
    std::function<const HeposCorrectionGrid*()> heposGrid;
};

class ConversionPlan {
public:
    // The steps from `source` to `target` (the sets of a conversion, or the
    // final and inverse sets of the inverse check), the grid step on sheet
    // `gridSheet`. Without `sources.sheets` the grid steps fetch their sheet
    // for every point, as the workbench's chain does.
    ConversionPlan(const SystType& source, const SystType& target, std::int32_t gridSheet,
                   const ConversionSources& sources, Prompter& prompter);

    const ChainNeeds& Needs() const { return needs_; }
    const PreparedChain& Chain() const { return chain_; }

    // The threads to convert on when `available` are free: one datum shift
    // serves one thread, so a chain through WGS84 runs on one.
    unsigned Threads(unsigned available) const { return needs_.datumShift ? 1 : available; }

private:
    ChainNeeds needs_;
    PreparedChain chain_;
};

// The pre-check of the two systems of `state`, with its messages; false when
// the pair is refused. Comes before anything is read.
bool CheckConversion(ConversionState& state, const ConversionSources& sources, Prompter& prompter);

// After the pre-check: fetches the sheets the chain needs (a grid's named
// sheet always; the sheet of WGS84, TM07, HTRS07 or an unnamed grid only on
// the way through a polynomial) and prepares the steps. None after the
// message of a sheet that is not in the table.
std::optional<ConversionPlan> PrepareConversion(ConversionState& state, const ConversionSources& sources,
                                                Prompter& prompter);

}  // namespace tessaro
