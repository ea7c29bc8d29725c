// The sheets the system dialog offers for the job's points.
#include "core/angle_text.h"
#include "core/number_text.h"
#include "core/system_kind.h"
#include "workbench/model/system_dialog.h"

namespace tessaro {

namespace {

// A cell that does not read only ends the points; the user hears of it
// when converting, not here.
class QuietPrompter : public Prompter {
public:
    // Returns at once with an answer fitting the buttons: Ok or Cancel where that is the set
    // shown, No for the rest.
    Answer ShowMessage(const std::string&, IconKind, ButtonSet buttons) override {
        return buttons == ButtonSet::Ok ? Answer::Ok : buttons == ButtonSet::Cancel ? Answer::Cancel : Answer::No;
    }
    void ShowSystemDialog() override {}
};

}  // namespace

SystType JobPoints(const Workbench& workbench) { return JobPoints(workbench, workbench.Sets().InitialSet); }

// Collects the leading grid rows that read as coordinates into a copy of the given system,
// replacing its points and Count. The kind of that system decides how the cells are read, so the
// same texts can be tried under another source system.
SystType JobPoints(const Workbench& workbench, SystType system) {
    SystType points = std::move(system);
    const PointGrid& grid = workbench.HG();
    const bool angles = points.Kind == skBessel;
    QuietPrompter quiet;
    std::int32_t n = 0;
    // Element 0 is a filler, so the point of grid row r sits at index r, and both vectors end up
    // with Count + 1 elements.
    std::vector<real> xs{0}, ys{0};
    for (int r = 1; r < grid.RowCount(); ++r) {
        const std::string_view tx = grid.Cell(1, r);
        const std::string_view ty = grid.Cell(2, r);
        // Stops at the first incomplete row instead of skipping it, which keeps index and row
        // number equal. JobFileLines skips such rows.
        if (tx.empty() || ty.empty()) break;
        real x, y;
        try {
            ReadCoordinateCells(std::string(tx), std::string(ty), angles, quiet, x, y);
        } catch (const ConversionFailure&) {
            break;
        }
        xs.push_back(x);
        ys.push_back(y);
        ++n;
    }
    points.X = std::move(xs);
    points.Y = std::move(ys);
    points.Count = n;
    return points;
}

std::string SpreadNote(int blocks) {
    return "Τα σημεία απλώνονται σε " + std::to_string(blocks) + " τετράγωνα φύλλων 30΄ × 30΄";
}

void SystemDialogModel::LoadSuggestions(const Workbench& workbench, SheetLookup& table) {
    // Cleared before the early return, so a job without points or a known system shows no
    // suggestions from an earlier call.
    SuggestedSheets.clear();
    SuggestionNote.clear();
    const SystType points = JobPoints(workbench, ChosenSource(workbench.Sets().InitialSet));
    if (points.Count == 0 || !IsKnownKind(points.Kind) || points.Kind == skNone) return;
    SheetLookup::PositionSheets found = table.SheetsByPosition(points);
    SuggestedSheets = std::move(found.areas);
    // Points within a single block need no note.
    if (found.blocks > 1) SuggestionNote = SpreadNote(found.blocks);
}

SystType SystemDialogModel::ChosenSource(const SystType& stored) const {
    SystType s = stored;
    s.Kind = static_cast<std::int8_t>(SourceChoice);
    real zone = 0;
    // A zone text that does not read leaves the stored Lo in place.
    if (SourceChoice == skUTM && TryTextToNumber(ComboUTM, zone)) s.Lo = zone;
    if (SourceChoice == skHatt) {
        s.Fo = Source.Fo();
        s.Lo = Source.Lo();
    }
    return s;
}

}  // namespace tessaro
