// The conversion chain: a pre-check on the two systems, then up to three
// elementary steps from the step table, in the order the two kinds dictate.
#pragma once

#include "core/conversion_state.h"
#include "core/grid_datum_shift.h"
#include "core/hepos_correction_grid.h"
#include "core/projection_step.h"
#include "core/prompter.h"
#include "core/sheet_coefficients.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tessaro {

// Slots of the step table. Slot k (1..3) leaves kind k upward (UTM, Bessel,
// Hatt towards the grid); slot 7 - k leaves kind k downward for k = 2 and 3
// only (Bessel to UTM, Hatt to Bessel): UTM is the lowest kind, nothing
// leaves it downward. Slot 6 leaves the grid downward, back into Hatt
// coordinates of the grid's own sheet; slots 7 and 8 are the datum shift
// between the grid and WGS84 (the grid's way up and WGS84's way down);
// slots 9 to 12 the HEPOS transformation between the grid and TM07, and
// TM07's own projection.
enum StepSlot : int {
    slotUtmToBessel = 1,
    slotBesselToHatt = 2,
    slotHattToEgsa = 3,
    slotHattToBessel = 4,
    slotBesselToUtm = 5,
    slotEgsaToHatt = 6,
    slotEgsaToWgs84 = 7,
    slotWgs84ToEgsa = 8,
    slotEgsaToTm07 = 9,
    slotTm07ToEgsa = 10,
    slotTm07ToHtrs07 = 11,
    slotHtrs07ToTm07 = 12,
};
inline constexpr int kStepSlots = 12;

// Display kind the intermediate hook receives for angles (Bessel phi/lambda);
// anything else means plain numbers.
inline constexpr int kDisplayAngles = 2;
inline constexpr int kDisplayNumbers = 0;

// The steps a pair of systems runs, in order; count is 0 for pairs the
// chain does not serve.
inline constexpr int kMaxChainSteps = 6;
struct ChainPlan {
    std::array<int, kMaxChainSteps> steps{};  // slot numbers, in order
    int count = 0;
};

// By the two kinds alone. From the grid into Hatt coordinates the points
// leave through the grid sheet's own Hatt system and then, unless
// `sameSheetOrigin`, through Bessel into the target's origin.
ChainPlan PlanChain(int sourceKind, int targetKind, bool sameSheetOrigin = false);
// The same, judging the origins as the chain hands them on (in double).
ChainPlan PlanChain(const SystType& source, const SystType& target);

// The kind of the values a step leaves, and whether the system parameters of
// those values are the source's (the grid sheet's Hatt system on the way
// back) rather than the target's.
int StepResultKind(int slot);
bool StepResultInSourceSystem(int slot);

// Pre-check messages, exactly as the user sees them.
namespace chain_messages {
extern const std::string kMissingInitial;
extern const std::string kMissingFinal;
extern const std::string kMissingBoth;
extern const std::string kAskDefineNow;   // follows a carriage return
extern const std::string kEgsaToEgsa;
extern const std::string kWgs84ToWgs84;
extern const std::string kTm07ToTm07;
extern const std::string kHtrs07ToHtrs07;
extern const std::string kNoWgs84;
extern const std::string kBesselToBessel;
extern const std::string kUnknownInitial;
extern const std::string kUnknownFinal;
}  // namespace chain_messages

class Converter {
public:
    // Shows a set in column group `group` of the point grid; `displayKind`
    // 2 means angles.
    using IntermediateHook = std::function<void(const SystType& set, int displayKind, int group)>;
    // Told every kProgressChunk points of each step: point-steps done of
    // points x steps (a window showing progress of a long conversion).
    using ProgressHook = std::function<void(std::int64_t done, std::int64_t total)>;
    static constexpr int kProgressChunk = 1024;

    // `sheets` may be null (no coefficient table): the grid step then warns
    // for every point and leaves it in Hatt coordinates.
    Converter(ConversionState& state, Prompter& prompter, SheetCoefficientSource* sheets = nullptr);

    void SetIntermediateHook(IntermediateHook hook) { intermediate_ = std::move(hook); }
    void SetProgressHook(ProgressHook hook) { progress_ = std::move(hook); }
    void SetSheetSource(SheetCoefficientSource* sheets) { sheets_ = sheets; }
    // The grid <-> WGS84 datum shift; without one WGS84 is refused by the
    // pre-check (a build without PROJ).
    void SetDatumShift(const GridDatumShift* shift) { datumShift_ = shift; }
    const GridDatumShift* DatumShift() const { return datumShift_; }
    // The HEPOS correction grids; without them (missing or damaged files)
    // TM07 and HTRS07 points have no result on the way to or from the grid.
    void SetHeposGrid(const HeposCorrectionGrid* grid) { heposGrid_ = grid; }
    const HeposCorrectionGrid* HeposGrid() const { return heposGrid_; }
    // Ellipsoidal heights of the initial points (element i for point i;
    // missing elements count as 0) for the HEPOS steps.
    void SetHeights(const std::vector<real>* heights) { heights_ = heights; }

    ConversionState& State() { return state_; }
    const ConversionState& State() const { return state_; }
    Prompter& Messages() { return prompter_; }

    // Runs the tests on InitialSet.Kind and FinalSet.Kind, all of them,
    // showing a box for each that fails; true when none failed. A missing
    // system offers the system dialog (Prompter::ShowSystemDialog on Yes).
    bool CheckSystems();

    // Converts the first InitialSet.Count points of `source` (a copy, so the
    // target may be the same global set) into `target`, unless the
    // pre-check refuses. The target arrays grow to Count + 1 when shorter;
    // a source holding fewer points throws std::out_of_range before anything
    // is touched. Target.Count, Kind and parameters are left as they are.
    // False when the pre-check refused the pair (the target is untouched).
    bool ConvertChain(SystType source, SystType& target);

    // The sheet code of the grid step: the final set's when the final
    // system carries a sheet (the grid, WGS84), otherwise the initial set's
    // (the inverse check's way back into an initial grid).
    std::int32_t GridStepSheetCode() const;

    // The region marks (RegionMark) of the intermediate and final sets of
    // the last ConvertChain, by point number (index 0 unused).
    const std::vector<unsigned>& RegionMarks() const { return regionMarks_; }

    // The step in `slot` (1..kStepSlots).
    const ProjectionStep& StepTable(int slot) const { return steps_.at(static_cast<std::size_t>(slot)); }

private:
    ConversionState& state_;
    Prompter& prompter_;
    SheetCoefficientSource* sheets_;
    const GridDatumShift* datumShift_ = nullptr;
    const HeposCorrectionGrid* heposGrid_ = nullptr;
    const std::vector<real>* heights_ = nullptr;
    IntermediateHook intermediate_;
    ProgressHook progress_;
    std::array<ProjectionStep, kStepSlots + 1> steps_;  // slot 0 unused
    std::vector<unsigned> regionMarks_;
};

}  // namespace tessaro
