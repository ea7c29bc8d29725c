/*
 * Turns a conversion plan into a list of steps whose series objects are built once, then runs that
 * list over arrays of points in place. The constructor records for each step its slot and an index
 * into the vector of its kind, and ApplyOne switches on the slot to find the prepared object
 * again. Both Apply and ApplyStep go through ApplyOne, so a point meets the same arithmetic in a
 * whole run and step by step. The HEPOS grid pointer starts null, so SetHeposGrid belongs before
 * the first point of a chain that crosses TM07.
 */
#include "core/prepared_chain.h"

#include "core/grid_wgs84_steps.h"
#include "core/hatt_to_egsa.h"
#include "core/hepos_steps.h"

#include <cmath>
#include <limits>

namespace tessaro {

namespace {

// A latitude beyond a pole or a longitude beyond the antimeridian is no
// place on the ellipsoid: the series went past where they mean anything,
// and the point has no result rather than a wrong one.
void KeepOnlyRealAngles(real& latitude, real& longitude) {
    // Written as a test for good values so that a NaN, which fails every comparison, falls through
    // as well. The limits themselves pass, and one bad angle voids both.
    if (std::fabs(latitude) <= 90 && std::fabs(longitude) <= 180) return;
    latitude = longitude = std::numeric_limits<real>::quiet_NaN();
}

}  // namespace

// `sheets` is used only during construction, but the prompter and the datum shift are kept by
// reference and pointer and must outlive this object.
PreparedChain::PreparedChain(const SystType& source, const SystType& target, std::int32_t sheetCode,
                             SheetCoefficientSource* sheets, Prompter& prompter,
                             const GridDatumShift* datumShift)
    : prompter_(prompter), datumShift_(datumShift) {
    // The chain hands the parameters on in double precision.
    const real srcFo = static_cast<double>(source.Fo);
    const real srcLo = static_cast<double>(source.Lo);
    const real tgtFo = static_cast<double>(target.Fo);
    const real tgtLo = static_cast<double>(target.Lo);

    const ChainPlan plan = PlanChain(source, target);
    for (int j = 0; j < plan.count; ++j) {
        const int k = plan.steps[static_cast<std::size_t>(j)];
        switch (k) {
            case slotUtmToBessel:
                // The size is taken before the element is added, so it is the index the new
                // element will get: 0 for the first, 1 for a second of the same kind.
                steps_.push_back({k, tm3Inverse_.size()});
                tm3Inverse_.emplace_back(srcLo);
                break;
            case slotBesselToHatt:
                steps_.push_back({k, hattForward_.size()});
                hattForward_.emplace_back(tgtFo, tgtLo);
                break;
            case slotHattToEgsa: {
                steps_.push_back({k, 0});
                SheetCoefficients found;
                // A failed lookup leaves `sheet_` empty without a word here; ApplyOne tests it and
                // warns when a point arrives.
                if (sheets != nullptr && sheets->LocateSheetByCode(sheetCode, found)) sheet_ = found;
                break;
            }
            case slotEgsaToHatt: {
                steps_.push_back({k, 0});
                SheetCoefficients found;
                if (sheets != nullptr && sheets->LocateSheetByCode(source.Kod, found)) sourceSheet_.emplace(found);
                break;
            }
            case slotHattToBessel:
                steps_.push_back({k, hattInverse_.size()});
                hattInverse_.emplace_back(srcFo, srcLo);
                break;
            case slotBesselToUtm:
                steps_.push_back({k, tm3Forward_.size()});
                tm3Forward_.emplace_back(tgtLo);
                break;
            case slotEgsaToWgs84:
            case slotWgs84ToEgsa:
            case slotEgsaToTm07:
            case slotTm07ToEgsa:
            case slotTm07ToHtrs07:
            case slotHtrs07ToTm07:
                steps_.push_back({k, 0});
                break;
            // A slot not listed above adds no step, so StepCount can be smaller than the plan's
            // count.
            default:
                break;
        }
    }
}

void PreparedChain::ApplyOne(const Step& step, real& x, real& y, real h) const {
    switch (step.slot) {
        case slotUtmToBessel:
            // The same variables serve as input and output. After this step x holds a latitude and
            // y a longitude, which is what the check below relies on.
            tm3Inverse_[step.index].Apply(x, y, x, y);
            KeepOnlyRealAngles(x, y);
            break;
        case slotBesselToHatt: hattForward_[step.index].Apply(x, y, x, y); break;
        case slotHattToEgsa:
            if (sheet_) {
                ApplySheetPolynomial(*sheet_, x, y, x, y);
            } else {
                // The same warning as the per-point lookup; the point keeps
                // its Hatt coordinates.
                SheetCoefficients none;
                FetchSheetCoefficients(0, none, nullptr, prompter_);
            }
            break;
        case slotEgsaToHatt:
            if (sourceSheet_) {
                sourceSheet_->Apply(x, y, x, y);
            } else {
                SheetCoefficients none;
                // Called for its warning alone: `none` is discarded and x and y stay as they were.
                FetchSheetCoefficients(0, none, nullptr, prompter_);
            }
            break;
        case slotHattToBessel:
            hattInverse_[step.index].Apply(x, y, x, y);
            KeepOnlyRealAngles(x, y);
            break;
        case slotBesselToUtm: tm3Forward_[step.index].Apply(x, y, x, y); break;
        case slotEgsaToWgs84:
            EgsaToWgs84(x, y, x, y, datumShift_);
            KeepOnlyRealAngles(x, y);
            break;
        case slotWgs84ToEgsa: Wgs84ToEgsa(x, y, x, y, datumShift_); break;
        case slotEgsaToTm07: EgsaToTm07Step(x, y, x, y, h, heposGrid_); break;
        case slotTm07ToEgsa: Tm07ToEgsaStep(x, y, x, y, h, heposGrid_); break;
        case slotTm07ToHtrs07: Tm07ToHtrs07Step(x, y, x, y); break;
        case slotHtrs07ToTm07: Htrs07ToTm07Step(x, y, x, y); break;
        default: break;
    }
}

void PreparedChain::ApplyStep(int step, real* x, real* y, std::size_t n, const real* h) const {
    // at() throws std::out_of_range for a bad step number; a negative one becomes a huge index and
    // is caught too.
    const Step& s = steps_.at(static_cast<std::size_t>(step));
    for (std::size_t i = 0; i < n; ++i) ApplyOne(s, x[i], y[i], h != nullptr ? h[i] : 0);
}

// Each point finishes all its steps before the next one starts. A NaN from one step does not stop
// the chain; the later steps still run on it.
void PreparedChain::Apply(real* x, real* y, std::size_t n, const real* h) const {
    for (std::size_t i = 0; i < n; ++i) {
        for (const Step& s : steps_) ApplyOne(s, x[i], y[i], h != nullptr ? h[i] : 0);
    }
}

}  // namespace tessaro
