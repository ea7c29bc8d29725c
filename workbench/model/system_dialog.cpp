/*
 * Keeps the choices of the system dialog as plain values, from opening to confirming. Load derives
 * them from the two stored sets, the Choose methods change them while the dialog is open, and
 * Confirm writes them into the workbench's sets. Origins are decimal degrees in the sets but
 * degrees, minutes and a sign in the boxes here. Confirm looks up the sheets before it rebuilds
 * the headings, because those are made from the finished sets.
 */
#include "workbench/model/system_dialog.h"

#include "core/conversion_chain.h"
#include "core/number_text.h"
#include "core/system_kind.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace tessaro {

namespace {

// Counts from 1, and gives an empty text when the start lies past the end, where substr would
// throw.
std::string Chars(const std::string& s, std::size_t from, std::size_t count) {
    return from - 1 < s.size() ? s.substr(from - 1, count) : std::string();
}

// The sign of lo goes into Pros and not into L1, so that it survives when the whole degrees are 0:
// -0.25 gives L1 = 0, L2 = 15 and "-", which Lo() turns back into -0.25.
OriginBoxes BoxesFromOrigin(real fo, real lo) {
    OriginBoxes b;
    b.F1 = std::trunc(fo);
    b.F2 = std::fabs((fo - std::trunc(fo)) * 60);
    b.L1 = std::fabs(std::trunc(lo));
    b.L2 = std::fabs((lo - std::trunc(lo)) * 60);
    b.Pros = std::string(1, lo < 0 ? '-' : '+');
    return b;
}

std::string ZoneEntryFor(real lo) {
    // Zones are 3 degrees apart: lo = -3, 0 and 3 give the indexes 0, 1 and 2, while 6 gives 3 and
    // so no entry.
    const real idx = std::trunc(lo / 3) + 1;
    if (idx < 0 || idx > 2) return {};  // a zone the list does not offer: no entry chosen
    return kZoneEntries[static_cast<std::size_t>(idx)];
}

}  // namespace

OriginBoxes OriginFromSheetTexts(const std::string& f, const std::string& l, Prompter& prompter) {
    OriginBoxes b;
    // The texts are read by fixed places: "38o 15" gives 38 and 15, "-1o 30" gives "-", 1 and 30.
    // The degrees of `l` are thus a single digit after the sign.
    b.F1 = TextToNumber(Chars(f, 1, 2), prompter);
    b.F2 = TextToNumber(Chars(f, 5, 2), prompter);
    b.L1 = TextToNumber(Chars(l, 2, 1), prompter);
    b.L2 = TextToNumber(Chars(l, 5, 2), prompter);
    b.Pros = Chars(l, 1, 1);
    return b;
}

SystemPanel SystemDialogModel::PanelFor(int kind) {
    switch (kind) {
        case skUTM: return SystemPanel::Utm;
        case skBessel: return SystemPanel::Bessel;
        case skHatt: return SystemPanel::Hatt;
        case skEgsa: return SystemPanel::Grid;
        case skWgs84: return SystemPanel::Wgs84;
        case skTm07:
        case skHtrs07: return SystemPanel::Hepos;
        default: return SystemPanel::None;
    }
}

void SystemDialogModel::Load(const ConversionState& sets, const std::vector<std::string>& comboPeriox) {
    ComboUTM = kZoneEntries[1];
    ComboUTMb = kZoneEntries[1];
    SheetEntries = comboPeriox;
    HatPer.clear();
    HatPerB.clear();
    EgsPerA.clear();
    EgsPer.clear();

    // Only kinds the lists offer are taken; anything else shows as no system.
    const int s = sets.InitialSet.Kind, t = sets.FinalSet.Kind;
    SourceChoice = s >= skUTM && s <= skHtrs07 ? s : 0;
    TargetChoice = t >= skUTM && t <= skHtrs07 ? t : 0;

    if (SourceChoice == skUTM) ComboUTM = ZoneEntryFor(sets.InitialSet.Lo);
    if (SourceChoice == skHatt) Source = BoxesFromOrigin(sets.InitialSet.Fo, sets.InitialSet.Lo);
    if (TargetChoice == skUTM) ComboUTMb = ZoneEntryFor(sets.FinalSet.Lo);
    if (TargetChoice == skHatt) Target = BoxesFromOrigin(sets.FinalSet.Fo, sets.FinalSet.Lo);
    const auto listed = [this](const std::string& area) {
        return std::find(SheetEntries.begin(), SheetEntries.end(), area) != SheetEntries.end();
    };
    // A stored area that the list doesn't hold leaves the field empty, the same as no sheet
    // chosen.
    if (HasSheet(SourceChoice) && listed(sets.InitialSet.Periox)) EgsPerA = sets.InitialSet.Periox;
    if (HasSheet(TargetChoice) && listed(sets.FinalSet.Periox)) EgsPer = sets.FinalSet.Periox;
}

void SystemDialogModel::ChooseSourceList(int index) {
    // Kinds start at 1 where the list starts at 0, so entry 3 becomes kind 4. The empty entry 7
    // and an index of -1 both become 0, no system.
    SourceChoice = index >= 0 && index < kEmptySystemEntry ? index + 1 : 0;
}

void SystemDialogModel::ChooseTargetList(int index) {
    TargetChoice = index >= 0 && index < kEmptySystemEntry ? index + 1 : 0;
}

void SystemDialogModel::ChooseHatPer(const std::string& area, SheetLookup& table, Prompter& prompter) {
    HatPer = area;
    std::string f, l;
    if (!table.OriginByArea(area, f, l)) return;
    try {
        // The boxes are built whole before the assignment, so a throw halfway leaves Source as it
        // was and also skips clearing the other side's list.
        Source = OriginFromSheetTexts(f, l, prompter);
    } catch (const ConversionFailure&) {
        return;  // reported; the boxes keep what they held
    }
    SourceOriginEdited();
}

void SystemDialogModel::ChooseHatPerB(const std::string& area, SheetLookup& table, Prompter& prompter) {
    HatPerB = area;
    std::string f, l;
    if (!table.OriginByArea(area, f, l)) return;
    try {
        Target = OriginFromSheetTexts(f, l, prompter);
    } catch (const ConversionFailure&) {
        return;
    }
    TargetOriginEdited();
}

bool SystemDialogModel::GridSheetNeeded() const {
    if (SourceChoice == TargetChoice) return true;  // grid to grid: refused by the pre-check anyway
    const ChainPlan plan = PlanChain(SourceChoice, TargetChoice);
    // Only the first plan.count slots belong to this chain. One step between Hatt and the grid, in
    // either direction, is enough to need a sheet.
    return std::any_of(plan.steps.begin(), plan.steps.begin() + plan.count,
                       [](int slot) { return slot == slotHattToEgsa || slot == slotEgsaToHatt; });
}

bool SystemDialogModel::Confirm(Workbench& workbench, SheetLookup& table) const {
    Prompter& prompter = workbench.Messages();
    if (SourceChoice == 0 || TargetChoice == 0) {
        prompter.ShowMessage(kBothSystemsNeeded, IconKind::Error, ButtonSet::Ok);
        return false;
    }
    ConversionState& sets = workbench.Sets();
    try {
        sets.InitialSet.Kind = static_cast<std::int8_t>(SourceChoice);
        // The entry is empty when Load met a zone the list doesn't offer. Lo then stays as stored,
        // so confirming doesn't replace a zone the user never touched.
        if (SourceChoice == skUTM && !ComboUTM.empty()) sets.InitialSet.Lo = TextToNumber(ComboUTM, prompter);
        if (SourceChoice == skHatt) {
            sets.InitialSet.Fo = Source.Fo();
            sets.InitialSet.Lo = Source.Lo();
        }

        sets.FinalSet.Kind = static_cast<std::int8_t>(TargetChoice);
        if (TargetChoice == skUTM && !ComboUTMb.empty()) sets.FinalSet.Lo = TextToNumber(ComboUTMb, prompter);
        if (TargetChoice == skHatt) {
            sets.FinalSet.Fo = Target.Fo();
            sets.FinalSet.Lo = Target.Lo();
        }
    } catch (const ConversionFailure&) {
        return false;  // cannot happen with the fixed zone entries; reported if it does
    }
    if (((SourceChoice == skEgsa && EgsPerA.empty()) || (TargetChoice == skEgsa && EgsPer.empty())) &&
        GridSheetNeeded()) {
        prompter.ShowMessage(kNoMapSheet, IconKind::Warning, ButtonSet::Cancel);
        return false;
    }
    // A side without a sheet forgets any it had: WGS84, TM07 or HTRS07 then
    // reach the grid only, the grid only them.
    for (auto [choice, area, set] : {std::tuple{SourceChoice, &EgsPerA, &sets.InitialSet},
                                     std::tuple{TargetChoice, &EgsPer, &sets.FinalSet}}) {
        // A side whose system takes no sheet keeps its stored Kod and Periox.
        if (!HasSheet(choice)) continue;
        if (area->empty()) {
            set->Kod = 0;
            set->Periox.clear();
        } else {
            // On a hit this also sets Fo and Lo; an unknown area is reported and leaves the set as
            // it was.
            table.FindSheet(*area, *set);
        }
    }

    workbench.BuildHeadings(sets.InitialSet, sets.FinalSet);
    workbench.EmptyResults();
    workbench.UpdateAntisAct();
    return true;
}

}  // namespace tessaro
