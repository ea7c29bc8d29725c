// The main window without widgets: the job (the point grid HG and the sets,
// workbench_job.h), the session (folders, print title, remembered choices,
// workbench_session.h) and the commands over them (New, Convert, cell edit,
// row delete and insert, the point count, undo). The Qt main window shows
// this model and calls these commands; the imports and the export work on it
// as well.
#pragma once

#include "core/conversion_chain.h"
#include "core/conversion_state.h"
#include "core/hepos_correction_grid.h"
#include "core/prompter.h"
#include "core/real.h"
#include "core/sheet_coefficients.h"
#include "workbench/model/edit_history.h"
#include "workbench/model/point_grid.h"
#include "workbench/model/progress.h"
#include "workbench/model/repeat_filter.h"
#include "workbench/model/workbench_job.h"
#include "workbench/model/workbench_session.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tessaro {

// Told when the window state outside the grid changes: the point count, the
// check box, the print title, the source label, AntisAct, the folders.
class WorkbenchListener {
public:
    virtual ~WorkbenchListener() = default;
    virtual void StateChanged() {}
    // New emptied the grid: whatever belonged to the points shown is gone.
    virtual void PointsCleared() {}
};

// Source label texts.
inline constexpr const char* kLabelTyped = "Πληκτρολόγηση";
inline constexpr const char* kLabelEdited = "Τροπ/ση στο Αρχείο";
inline constexpr const char* kDeleteRowQuestion = "Είσθε σίγουροι για τη διαγραφή της τρέχουσας σειράς;";
inline constexpr const char* kUnsavedQuestion =
    "Τα σημεία έχουν αλλαγές που δεν έχουν αποθηκευτεί.\rΝα αποθηκευτούν;";

// What the user is told about a gap with rows left out below it.
std::string GapMessage(const GridGap& gap);
// The question before a lower point count drops rows `first`..`last` that hold data.
std::string DropRowsQuestion(int first, int last);

// Writes points 1..set.Count into column group `group` of `grid`: angle texts
// for display kind 2, otherwise "%10.3f ". Nothing else of the grid changes.
// Each point written advances `meter` by one.
void ShowSetInGrid(const SystType& set, PointGrid& grid, int displayKind, int group,
                   ProgressMeter* meter = nullptr);

// Hands memory the program freed back to the system where the C library
// keeps it otherwise (after a large job).
void ReturnFreedMemory();

// The two coordinate texts of a grid row as values: degrees-minutes-seconds
// when `angles`, otherwise numbers with either decimal mark. A text that does
// not convert is reported through `prompter` and throws.
void ReadCoordinateCells(std::string tx, std::string ty, bool angles, Prompter& prompter, real& x, real& y);

class Workbench {
public:
    static constexpr int kInitialPointCount = WorkbenchJob::kInitialPointCount;
    // The point count box: no negative counts, and a bound that keeps a typo
    // from asking for billions of rows.
    static constexpr int kPointCountMin = 0;
    static constexpr int kPointCountMax = 10'000'000;

    explicit Workbench(Prompter& prompter, SheetCoefficientSource* sheets = nullptr);
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    // --- What the window holds -------------------------------------------
    // The points, their sets and what belongs to them; read here, changed by
    // the commands below.
    const WorkbenchJob& Job() const { return job_; }
    // The job's grid HG and sets, open to the imports and the views.
    PointGrid& HG() { return job_.hg_; }
    const PointGrid& HG() const { return job_.hg_; }
    ConversionState& Sets() { return job_.sets_; }
    const ConversionState& Sets() const { return job_.sets_; }
    Converter& Chain() { return converter_; }
    // Runs `f` with repeated chain messages shown once (a missing sheet warns
    // per point).
    template <typename F> void WithChainMessagesOnce(F f) {
        RepeatFilter::Scope scope(chainMessages_);
        f();
    }
    Prompter& Messages() { return prompter_; }

    // The folders, the print title, CheckBox1 and the area names.
    WorkbenchSession& Session() { return session_; }
    const WorkbenchSession& Session() const { return session_; }

    // Sp1, the job's point count box, as the user changes it: clamps, and
    // when the value differs runs the change (SetHGRows for the new count; a
    // failure there is ignored). Rows that hold data are dropped only when
    // the user agrees; otherwise the count stays as it was.
    void SetSp1(int value);
    // Sp1 after a file is read, its rows laid out by SetHGRows already: no
    // question and no undo step, since the job then starts afresh (StartJob).
    void SetImportedCount(int count);
    // The job's Label4 (where the points came from) and its names mark.
    void SetLabel4(std::string label);
    void SetImportHasNames(bool names);

    static constexpr int kMaxGroups = WorkbenchJob::kMaxGroups;

    // AntisAct: the inverse check command. Offered for every final system: a
    // grid final system goes back through its sheet's Hatt system, and a pair
    // the chain refuses is told by the pre-check when the check runs.
    bool AntisActEnabled() const { return antisEnabled_; }
    void SetAntisActEnabled(bool enabled);
    // After a conversion: enables AntisAct.
    void UpdateAntisAct();

    // Told how far open, convert and export have come; none by default.
    ProgressSink* Progress() const { return progress_; }
    void SetProgress(ProgressSink* sink) { progress_ = sink; }

    void AddListener(WorkbenchListener* listener);
    void RemoveListener(WorkbenchListener* listener);

    // --- Grid operations ----------------------------------------------------
    void BuildHeadings(const SystType& initial, const SystType& final);
    // One read point into row `row` of HG: "%10.3n " or angle texts, the name
    // into column 0 when given, the height into column 2g + 1.
    void ShowPointInGrid(const std::string& name, int row, int group, real x, real y, real height,
                         int displayKind);
    void SetHGRows(PointGrid& grid, int count);
    // Sizes the three sets from Sp1 (at least 1 point).
    void PrepareSets();
    // Reads the initial system's columns into InitialSet, stopping at the
    // first incomplete row (see Gap). A text that is not a number shows its
    // message and throws ConversionFailure. Each row read advances `meter` by one.
    void ReadGrid(ProgressMeter* meter = nullptr);
    // Empties the result columns (3 and beyond) of every data row.
    void EmptyResults();

    // --- Commands -----------------------------------------------------------
    // New: empties the grid to four rows, unsets both systems, forgets the
    // job's file and its undo steps; the session stays.
    void New();
    // Reads the grid, converts the initial set into the final one and shows
    // the result (and the intermediate systems under CheckBox1).
    void Convert();
    // The view committed an in-place edit: the text is stored, then the edit rule runs.
    void EditCell(int col, int row, std::string text);
    // The edit rule for a committed edit of cell (col, row).
    void CellEdited(int col, int row);
    // Ctrl+Delete on the current row: asks, then removes it.
    void DeleteCurrentRow(int row);
    // Insert on the current row: an empty row there, the rest one down.
    void InsertRowAt(int row);

    // A block of cell texts (rows of columns) put at (col, row): columns
    // outside the inputs (0..2) are dropped, rows beyond the count grow it.
    // One undo step.
    void PasteBlock(int col, int row, const std::vector<std::vector<std::string>>& block);
    // Empties the input cells of columns left..right of rows top..bottom
    // (column 0 only where it holds names, not the row numbers). One undo step.
    void ClearBlock(int left, int top, int right, int bottom);

    // --- Undo and the job's file ---------------------------------------------
    const EditHistory& History() const { return history_; }
    // Takes back / does again one step of the inputs (no conversion).
    void Undo();
    void Redo();
    // Whether the typed inputs changed since the job was opened or saved
    // (the systems alone are no typing to lose).
    bool Modified() const;
    // The grid now is the file at `path` (opened or saved; "" for a job
    // without a file of its own): the history is kept, the clean mark set.
    void MarkSaved(std::string path);
    // Before the job is left (New, an import, the end of the program): with
    // unsaved changes `ask` puts kUnsavedQuestion (Yes: save, No: discard,
    // Cancel); Yes runs `save`. True when the command may go on (saved,
    // discarded or nothing to lose).
    bool MayLeaveJob(const std::function<Answer()>& ask, const std::function<bool()>& save);
    // A job just read from a file (or "" for one that is no job file of its
    // own): nothing to undo, nothing unsaved.
    void StartJob(std::string path);

private:
    // Once per conversion: points far outside the region of the series.
    void WarnOfPointsOutsideTheRegion();
    void AssignSp1(int value);  // the program sets the box: the change always runs
    void ChangeSp1(int value);  // the user changed the box
    void Sp1Changed();
    void Changed();
    // The input columns of rows first..last (up to the last row there is).
    InputState Inputs(int first, int last) const;
    void Restore(const InputState& state);
    // Runs `f`, an edit of the inputs that changes rows first..last and
    // maybe the count, and keeps it as one step when it changed anything.
    template <typename F> void Recorded(int first, int last, F f);
    // A row's inputs changed: results go, a typed point gets its number.
    void InputsEdited(int row);

    Prompter& prompter_;
    RepeatFilter chainMessages_;  // what the chain says, once per distinct message and command
    WorkbenchJob job_;  // before the converter, which works on its sets
    Converter converter_;

    WorkbenchSession session_{[this] { Changed(); }};
    // The HEPOS correction grids, read from the program folder the first
    // time a conversion meets TM07 or HTRS07.
    void LoadHeposGridOnce();
    std::optional<HeposCorrectionGrid> heposGrid_;
    bool heposTried_ = false;
    bool antisEnabled_ = true;

    std::vector<WorkbenchListener*> listeners_;
    ProgressSink* progress_ = nullptr;
    ProgressMeter* convertMeter_ = nullptr;  // while Convert runs
    EditHistory history_;
    int recording_ = 0;
    bool changedWhileRecording_ = false;
};

}  // namespace tessaro
