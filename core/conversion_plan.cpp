/*
 * Turns a pair of coordinate systems into a chain of steps ready for many points. CheckConversion
 * is to run first, on the same state. PrepareConversion then confirms that the needed sheets can
 * be fetched and builds a ConversionPlan, whose constructor works out the needs again from the
 * same pair of systems.
 */
#include "core/conversion_plan.h"

#include "core/hatt_to_egsa.h"
#include "core/system_kind.h"

namespace tessaro {

ChainNeeds NeedsOf(const ChainPlan& plan) {
    ChainNeeds needs;
    for (int j = 0; j < plan.count; ++j) {
        const int slot = plan.steps[static_cast<std::size_t>(j)];
        needs.sheetPolynomial = needs.sheetPolynomial || slot == slotHattToEgsa || slot == slotEgsaToHatt;
        needs.datumShift = needs.datumShift || slot == slotEgsaToWgs84 || slot == slotWgs84ToEgsa;
        needs.heposGrid = needs.heposGrid || slot == slotEgsaToTm07 || slot == slotTm07ToEgsa;
    }
    return needs;
}

ConversionPlan::ConversionPlan(const SystType& source, const SystType& target, std::int32_t gridSheet,
                               const ConversionSources& sources, Prompter& prompter)
    : needs_(NeedsOf(PlanChain(source, target))),
      chain_(source, target, gridSheet, sources.sheets, prompter, sources.datumShift) {
    // The grid source is asked only if the chain has a TM07 step; calling an empty std::function
    // would throw, so that case becomes a null grid.
    if (needs_.heposGrid) chain_.SetHeposGrid(sources.heposGrid ? sources.heposGrid() : nullptr);
}

bool CheckConversion(ConversionState& state, const ConversionSources& sources, Prompter& prompter) {
    Converter converter(state, prompter, sources.sheets);
    converter.SetDatumShift(sources.datumShift);
    return converter.CheckSystems();
}

std::optional<ConversionPlan> PrepareConversion(ConversionState& state, const ConversionSources& sources,
                                                Prompter& prompter) {
    const ChainNeeds needs = NeedsOf(PlanChain(state.InitialSet, state.FinalSet));
    for (const SystType* set : {&state.InitialSet, &state.FinalSet}) {
        // A grid set with Kod 5 is fetched even on the way to WGS84; with Kod 0 it is fetched only
        // if a polynomial step occurs.
        const bool fetch = set->Kind == skEgsa ? set->Kod != 0 || needs.sheetPolynomial
                                               : HasSheet(set->Kind) && needs.sheetPolynomial;
        if (!fetch) continue;
        // These coefficients are dropped: the fetch only makes a missing sheet stop the conversion
        // before any step is prepared.
        SheetCoefficients found;
        if (!FetchSheetCoefficients(set->Kod, found, sources.sheets, prompter)) return std::nullopt;
    }
    const Converter converter(state, prompter, sources.sheets);
    return std::optional<ConversionPlan>(std::in_place, state.InitialSet, state.FinalSet,
                                         converter.GridStepSheetCode(), sources, prompter);
}

}  // namespace tessaro
