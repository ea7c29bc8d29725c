/*
 * Turns a pair of coordinate systems into a list of elementary steps and runs a set of points
 * through it. PlanChain picks the slots from the two kinds; ConvertChain first lets CheckSystems
 * judge the pair held in the state, then copies the source points into the target and overwrites
 * them there, so each step reads what the one before left. Steps that need sheet coefficients run
 * point by point, the others through a chain prepared once per call. The sheet source, datum
 * shift, correction grids and heights are borrowed pointers, which must be set before a conversion
 * and outlive it.
 */
#include "core/conversion_chain.h"

#include "core/conversion_plan.h"
#include "core/egsa_to_hatt.h"
#include "core/grid_wgs84_steps.h"
#include "core/hatt_projection.h"
#include "core/hatt_to_egsa.h"
#include "core/hepos_steps.h"
#include "core/prepared_chain.h"
#include "core/service_region.h"
#include "core/system_kind.h"
#include "core/tm3_projection.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace tessaro {

namespace chain_messages {
// The extern declarations in the header give these constants external linkage; without that
// include they would be private to this translation unit. The \r inside a text is its line break.
const std::string kMissingInitial = "Δεν έχει οριστεί το ΑΡΧΙΚΟ προβολικό σύστημα";
const std::string kMissingFinal = "Δεν έχει οριστεί το ΤΕΛΙΚΟ προβολικό σύστημα";
const std::string kMissingBoth = "Δεν έχει οριστεί ούτε το ΑΡΧΙΚΟ ούτε το ΤΕΛΙΚΟ προβολικό σύστημα";
const std::string kAskDefineNow = "Να οριστεί τώρα;";
const std::string kEgsaToEgsa = "Η μετατροπή απο ΕΓΣΑ πάλι σε ΕΓΣΑ\rδεν έχει νόημα";
const std::string kWgs84ToWgs84 = "Η μετατροπή απο WGS84 πάλι σε WGS84\rδεν έχει νόημα";
const std::string kTm07ToTm07 = "Η μετατροπή απο TM07 πάλι σε TM07\rδεν έχει νόημα";
const std::string kHtrs07ToHtrs07 = "Η μετατροπή απο HTRS07 πάλι σε HTRS07\rδεν έχει νόημα";
const std::string kNoWgs84 = "Το σύστημα WGS84 δεν υπάρχει σε αυτή την έκδοση του προγράμματος (χωρίς τη βιβλιοθήκη PROJ)";
// The first letter is a Latin capital H.
const std::string kBesselToBessel = "H Μετατροπή απο το σύστημα Bessel πάλι σε Bessel\rδεν έχει νόημα";
const std::string kUnknownInitial = "Το πρόγραμμα δεν έχει καταλάβει ποιό είναι το αρχικό σύστημα";
const std::string kUnknownFinal = "Το πρόγραμμα δεν έχει καταλάβει ποιό είναι το τελικό σύστημα";
}  // namespace chain_messages

namespace {

// The step that leaves `kind` upward (towards the grid) and downward.
int UpSlot(int kind) {
    // PlanChain climbs from the source to just below the target, so the highest kind asked for
    // here is the grid. Slot 0 stands for no step.
    switch (kind) {
        case skUTM: return slotUtmToBessel;
        case skBessel: return slotBesselToHatt;
        case skHatt: return slotHattToEgsa;
        case skEgsa: return slotEgsaToWgs84;
        default: return 0;
    }
}

// The descent stops above the target, so UTM, the lowest kind, is never asked for and needs no
// case.
int DownSlot(int kind) {
    switch (kind) {
        case skWgs84: return slotWgs84ToEgsa;
        case skEgsa: return slotEgsaToHatt;
        case skHatt: return slotHattToBessel;
        case skBessel: return slotBesselToUtm;
        default: return 0;
    }
}

}  // namespace

// Outside HEPOS the kinds form a ladder, UTM, Bessel, Hatt, grid, WGS84, and a plan walks it rung
// by rung; the loops below need these values to be consecutive and in this order. An empty plan
// marks a pair that is not served. The longest plans, such as HTRS07 to UTM with slots 12, 10, 6,
// 4, 5, have five steps and fit kMaxChainSteps.
ChainPlan PlanChain(int s, int t, bool sameSheetOrigin) {
    ChainPlan plan;
    auto add = [&plan](int slot) { plan.steps[static_cast<std::size_t>(plan.count++)] = slot; };
    if (s == skNone || t == skNone || !IsKnownKind(s) || !IsKnownKind(t)) return plan;
    // The HEPOS systems hang off the grid: TM07 next to it, HTRS07 beyond
    // TM07. Between the two the projection alone; anything else goes
    // through the grid.
    if (IsHeposKind(s) || IsHeposKind(t)) {
        if (s == t) return plan;
        if (IsHeposKind(s) && IsHeposKind(t)) {
            add(s == skTm07 ? slotTm07ToHtrs07 : slotHtrs07ToTm07);
            return plan;
        }
        if (s == skHtrs07) add(slotHtrs07ToTm07);
        if (IsHeposKind(s)) add(slotTm07ToEgsa);
        // A HEPOS end is replaced by the grid and the rest planned as usual; the recursion goes
        // one level deep, as neither kind is HEPOS any more. For TM07 to the grid this asks for
        // grid to grid, whose empty plan rightly adds nothing.
        const ChainPlan middle = PlanChain(IsHeposKind(s) ? int{skEgsa} : s, IsHeposKind(t) ? int{skEgsa} : t,
                                           sameSheetOrigin);
        for (int j = 0; j < middle.count; ++j) add(middle.steps[static_cast<std::size_t>(j)]);
        if (IsHeposKind(t)) add(slotEgsaToTm07);
        if (t == skHtrs07) add(slotTm07ToHtrs07);
        return plan;
    }
    if (s == t) {
        // Same kind does not mean same system: the zone or sheet origin may differ, so the points
        // go through Bessel and back.
        if (s == skUTM) {
            add(slotUtmToBessel);
            add(slotBesselToUtm);
        } else if (s == skHatt) {
            add(slotHattToBessel);
            add(slotBesselToHatt);
        }
        return plan;  // Bessel, the grid and WGS84 to themselves make no sense
    }
    if (t > s) {
        for (int k = s; k < t; ++k) add(UpSlot(k));
        return plan;
    }
    for (int k = s; k > t; --k) add(DownSlot(k));
    // The descent ends in the Hatt system of the grid's own sheet. When the target has another
    // origin, Bessel, which both sheets share, leads over to it: grid to Hatt becomes slots 6, 4,
    // 2 instead of 6 alone.
    if (s >= skEgsa && t == skHatt && !sameSheetOrigin) {
        add(slotHattToBessel);
        add(slotBesselToHatt);
    }
    return plan;
}

ChainPlan PlanChain(const SystType& source, const SystType& target) {
    // Origins that differ only beyond double precision count as equal here, which saves the detour
    // through Bessel.
    const bool same = static_cast<double>(source.Fo) == static_cast<double>(target.Fo) &&
                      static_cast<double>(source.Lo) == static_cast<double>(target.Lo);
    return PlanChain(source.Kind, target.Kind, same);
}

int StepResultKind(int slot) {
    switch (slot) {
        case slotUtmToBessel:
        case slotHattToBessel: return skBessel;
        case slotBesselToHatt:
        case slotEgsaToHatt: return skHatt;
        case slotHattToEgsa:
        case slotWgs84ToEgsa: return skEgsa;
        case slotBesselToUtm: return skUTM;
        case slotEgsaToWgs84: return skWgs84;
        case slotTm07ToEgsa: return skEgsa;
        case slotEgsaToTm07:
        case slotHtrs07ToTm07: return skTm07;
        case slotTm07ToHtrs07: return skHtrs07;
        default: return skNone;
    }
}

// In a plan of slots 6, 4, 2 the first Hatt values belong to the source's sheet and the last to
// the target's, so the kind alone does not tell whose parameters apply.
bool StepResultInSourceSystem(int slot) {
    return slot == slotEgsaToHatt || slot == slotWgs84ToEgsa || slot == slotTm07ToEgsa || slot == slotHtrs07ToTm07;
}

Converter::Converter(ConversionState& state, Prompter& prompter, SheetCoefficientSource* sheets)
    : state_(state), prompter_(prompter), sheets_(sheets) {
    steps_[slotUtmToBessel] = UtmToBessel;
    steps_[slotBesselToHatt] = BesselToHatt;
    // Capturing this rather than the pointers makes a step read sheets_ or heposGrid_ when it is
    // called, so later calls of the setters take effect; the Converter must outlive any copy of
    // the step. x and y come by value, which lets ConvertChain pass the same elements as input and
    // output. Slots 7 and 8 get no entry: ConvertChain runs them through the prepared chain.
    steps_[slotHattToEgsa] = [this](real& a, real& b, real x, real y, real p2, real p1) {
        HattToEgsa(a, b, x, y, p2, p1, sheets_, prompter_);
    };
    steps_[slotHattToBessel] = HattToBessel;
    steps_[slotBesselToUtm] = BesselToUtm;
    steps_[slotEgsaToHatt] = [this](real& a, real& b, real x, real y, real p2, real p1) {
        EgsaToHatt(a, b, x, y, p2, p1, sheets_, prompter_);
    };
    // The HEPOS steps take the point's height as P1.
    steps_[slotEgsaToTm07] = [this](real& a, real& b, real x, real y, real, real h) {
        EgsaToTm07Step(a, b, x, y, h, heposGrid_);
    };
    steps_[slotTm07ToEgsa] = [this](real& a, real& b, real x, real y, real, real h) {
        Tm07ToEgsaStep(a, b, x, y, h, heposGrid_);
    };
    steps_[slotTm07ToHtrs07] = [](real& a, real& b, real x, real y, real, real) { Tm07ToHtrs07Step(a, b, x, y); };
    steps_[slotHtrs07ToTm07] = [](real& a, real& b, real x, real y, real, real) { Htrs07ToTm07Step(a, b, x, y); };
}

std::int32_t Converter::GridStepSheetCode() const {
    return HasSheet(state_.FinalSet.Kind) ? state_.FinalSet.Kod : state_.InitialSet.Kod;
}

bool Converter::CheckSystems() {
    using namespace chain_messages;
    const int s = state_.InitialSet.Kind;
    const int t = state_.FinalSet.Kind;
    bool ok = true;

    int missing = 0;
    if (s == skNone) missing = 1;
    if (t == skNone) missing = 2;
    if (s == skNone && t == skNone) missing = 3;
    if (missing != 0) {
        const std::string& what =
            missing == 1 ? kMissingInitial : missing == 2 ? kMissingFinal : kMissingBoth;
        // The kinds were read before the dialog opens, so the answer stays false even if the user
        // defines the systems there; the conversion has to be started again.
        if (prompter_.ShowMessage(what + "\r" + kAskDefineNow, IconKind::Warning,
                                  ButtonSet::YesNo) == Answer::Yes) {
            prompter_.ShowSystemDialog();
        }
        ok = false;
    }
    if (s == skEgsa && t == skEgsa) {
        prompter_.ShowMessage(kEgsaToEgsa, IconKind::Error, ButtonSet::Ok);
        ok = false;
    }
    // The else below keeps WGS84 to WGS84 from also reporting a missing datum shift.
    if (s == skWgs84 && t == skWgs84) {
        prompter_.ShowMessage(kWgs84ToWgs84, IconKind::Error, ButtonSet::Ok);
        ok = false;
    } else if ((s == skWgs84 || t == skWgs84) && datumShift_ == nullptr) {
        prompter_.ShowMessage(kNoWgs84, IconKind::Error, ButtonSet::Ok);
        ok = false;
    }
    if (s == skTm07 && t == skTm07) {
        prompter_.ShowMessage(kTm07ToTm07, IconKind::Error, ButtonSet::Ok);
        ok = false;
    }
    if (s == skHtrs07 && t == skHtrs07) {
        prompter_.ShowMessage(kHtrs07ToHtrs07, IconKind::Error, ButtonSet::Ok);
        ok = false;
    }
    if (s == skBessel && t == skBessel) {
        prompter_.ShowMessage(kBesselToBessel, IconKind::Error, ButtonSet::Ok);
        ok = false;
    }
    if (!IsKnownKind(s)) {
        prompter_.ShowMessage(kUnknownInitial, IconKind::Error, ButtonSet::Ok);
        ok = false;
    }
    if (!IsKnownKind(t)) {
        prompter_.ShowMessage(kUnknownFinal, IconKind::Error, ButtonSet::Ok);
        ok = false;
    }
    return ok;
}

// The pre-check reads the kinds in state_, the plan those of the arguments, so the caller must
// keep the two in agreement.
bool Converter::ConvertChain(SystType source, SystType& target) {
    if (!CheckSystems()) return false;

    // The projection steps, each prepared once for its parameters (handed
    // on in double precision). The grid steps stay per point: they fetch
    // their sheet's coefficients for every point.
    const ConversionSources sources{nullptr, datumShift_, [this] { return heposGrid_; }};
    const ConversionPlan plan(source, target, GridStepSheetCode(), sources, prompter_);
    const PreparedChain& prepared = plan.Chain();

    // Below, j - 1 indexes both this plan and the prepared chain, so the two must list the same
    // steps in the same order.
    const ChainPlan chain = PlanChain(source, target);
    const int n = state_.InitialSet.Count > 0 ? state_.InitialSet.Count : 0;
    // Points are numbered from 1 and element 0 is unused, hence one element more than the count.
    const std::size_t need = static_cast<std::size_t>(n) + 1;
    if (source.X.size() < need || source.Y.size() < need) {
        throw std::out_of_range("ConvertChain: the source set holds fewer points than the initial set");
    }
    if (target.X.size() < need) target.X.resize(need, 0.0L);
    if (target.Y.size() < need) target.Y.resize(need, 0.0L);

    for (int i = 1; i <= n; ++i) {
        target.X[i] = source.X[i];
        target.Y[i] = source.Y[i];
    }
    // The points' heights for the HEPOS steps, 0 where none is known.
    std::vector<real> heights;
    if (heights_ != nullptr) {
        heights.assign(need, 0.0L);
        std::copy_n(heights_->begin(), std::min(heights_->size(), need), heights.begin());
    }
    regionMarks_.assign(need, 0);

    // Every point goes through a step on its own, so a step taken in
    // chunks (to tell the progress hook between them) gives the same points.
    const int chunk = progress_ ? kProgressChunk : std::max(n, 1);
    const std::int64_t work = static_cast<std::int64_t>(n) * chain.count;
    for (int j = 1; j <= chain.count; ++j) {
        const int k = chain.steps[static_cast<std::size_t>(j - 1)];
        // The grid step's sheet: the first point's lookup serves every point
        // when it finds the sheet (the table would answer each the same);
        // when it does not, every point warns and keeps its values.
        std::optional<SheetCoefficients> gridSheet;
        // Kept apart from gridSheet, because an empty gridSheet alone could mean either not looked
        // up yet or not found. Both live outside the chunk loop, so a sheet found in the first
        // chunk serves the later ones.
        bool gridSheetLooked = false;
        for (int from = 1; from <= n; from += chunk) {
            const int to = std::min(n, from + chunk - 1);
            if (k == slotHattToEgsa) {
                const real code = static_cast<double>(GridStepSheetCode());
                for (int i = from; i <= to; ++i) {
                    if (!gridSheetLooked) {
                        gridSheetLooked = true;
                        SheetCoefficients found;
                        if (FetchSheetCoefficients(SheetCodeOfParameter(code), found, sheets_, prompter_)) {
                            gridSheet = found;
                        } else {
                            continue;  // warned; the point keeps its Hatt values
                        }
                    }
                    if (gridSheet) {
                        ApplySheetPolynomial(*gridSheet, target.X[i], target.Y[i], target.X[i], target.Y[i]);
                    } else {
                        steps_.at(slotHattToEgsa)(target.X[i], target.Y[i], target.X[i], target.Y[i], 0, code);
                    }
                }
            } else if (k == slotEgsaToHatt) {
                // The way back uses the sheet of the grid the points come from.
                const real code = static_cast<double>(source.Kod);
                const ProjectionStep& step = steps_.at(static_cast<std::size_t>(k));
                for (int i = from; i <= to; ++i) {
                    step(target.X[i], target.Y[i], target.X[i], target.Y[i], 0, code);
                }
            } else {
                const real* h = heights.empty() ? nullptr : heights.data() + from;
                prepared.ApplyStep(j - 1, target.X.data() + from, target.Y.data() + from,
                                   static_cast<std::size_t>(to - from + 1), h);
            }
            // In step 2 of 3 over 2500 points the first chunk reports 2500 + 1024 = 3524 of 7500;
            // the last chunk of the last step reaches the total exactly.
            if (progress_) progress_(static_cast<std::int64_t>(n) * (j - 1) + to, work);
        }
        for (int i = 1; i <= n; ++i)
            regionMarks_[i] |= RegionMark(StepResultKind(k), target.X[i], target.Y[i], j < chain.count);
        // The last step's result is not shown here. Group numbers start at 2: UTM to the grid
        // shows Bessel values in group 2 and Hatt values in group 3. The target still carries its
        // final Kind, so the hook is told separately whether the numbers are angles.
        if (j < chain.count && state_.ShowIntermediate && intermediate_) {
            const bool angles = IsAngleKind(StepResultKind(k));
            intermediate_(target, angles ? kDisplayAngles : kDisplayNumbers, j + 1);
        }
    }
    // True says that the pre-check passed, not that every point was converted: without its sheet
    // the grid step warns and leaves Hatt values in place.
    return true;
}

}  // namespace tessaro
