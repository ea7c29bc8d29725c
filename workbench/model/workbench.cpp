/*
 * Moves a job's points between the grid and the conversion chain and keeps the user's edits
 * undoable. Convert sizes the sets, reads columns 1 and 2 into InitialSet, lays out the column
 * groups, runs the chain into FinalSet and writes the result back as a pair of columns. Typing,
 * pasting, clearing, inserting, deleting and changing the count go through Recorded, which
 * compares the input columns before and after and pushes one step if they differ. While such an
 * edit runs, Changed only notes that something happened, so listeners hear of it once the step is
 * in the history. Grid row 0 is the title row and points count from 1, in the grid as in the sets,
 * whose element 0 is unused.
 */
#include "workbench/model/workbench.h"

#include "core/angle_text.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/service_region.h"
#include "core/syst_caption.h"
#include "core/system_kind.h"
#include "data/hepos/hepos_grid_files.h"
#include "data/system/path_text.h"
#include "workbench/model/cell_number.h"
#include "workbench/model/cell_text.h"
#include "workbench/model/report_template.h"
#include "workbench/model/row_parts.h"
#include "workbench/model/typed_angle.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tessaro {

// Worth calling only after the large vectors have really been released, as New does; with a C
// library other than glibc it does nothing.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
    // glibc keeps freed blocks below its heap's top for the process; a job
    // of a million points leaves hundreds of megabytes there.
    malloc_trim(0);
#endif
}

void ShowSetInGrid(const SystType& set, PointGrid& grid, int displayKind, int group, ProgressMeter* meter) {
    // Element 0 holds no point, so vectors of size 5 carry points 1..4; the smaller of Count and
    // what the vectors hold is shown.
    const int n = std::min<int>(set.Count, static_cast<int>(std::min(set.X.size(), set.Y.size())) - 1);
    if (n < 1) return;
    // The texts are made on every core, a block of rows at a time so the
    // meter moves, and go into the grid as whole columns.
    constexpr int kBlock = 1 << 16;
    // Indexed by grid row, entry 0 staying empty. The parts below fill separate rows of vectors
    // that no longer grow, so they need no lock.
    std::vector<CompactText> xs(static_cast<std::size_t>(n) + 1), ys(static_cast<std::size_t>(n) + 1);
    const bool angles = displayKind == kDisplayAngles;
    for (int from = 1; from <= n; from += kBlock) {
        const int to = std::min(n, from + kBlock - 1);
        ForRowParts(from, to, [&](int first, int last) {
            // Each text is made in this part's own buffer and kept in its
            // cell: no heap call per point.
            std::string text;
            for (int i = first; i <= last; ++i) {
                const auto k = static_cast<std::size_t>(i);
                if (angles) {
                    DegreesToDmsInto(set.X[k], text);
                    xs[k].Assign(text);
                    DegreesToDmsInto(set.Y[k], text);
                    ys[k].Assign(text);
                } else {
                    xs[k].Assign(CellF10_3(set.X[k]));
                    ys[k].Assign(CellF10_3(set.Y[k]));
                }
            }
        });
        // The meter moves here, between blocks, and not inside the parts that run in parallel.
        // With 100000 points it advances by 65536 and then by 34464.
        if (meter) meter->Advance(to - from + 1);
    }
    PointGrid::Batch batch(grid);
    // Group g owns columns 2g - 1 and 2g, so group 2 lands in columns 3 and 4. Column 0 and the
    // other groups stay as they are.
    grid.SetColumnCells(2 * group - 1, std::move(xs));
    grid.SetColumnCells(2 * group, std::move(ys));
}

std::string GapMessage(const GridGap& gap) {
    const std::string row = std::to_string(gap.row);
    std::string text = "Η γραμμή " + row + " του πίνακα είναι κενή ή της λείπει συντεταγμένη: "
                       "τα σημεία διαβάστηκαν ως εκεί.\r";
    // leftOut counts from the gap row itself, so a row with just one of its two coordinates is
    // among the rows reported. The singular and plural sentences differ in more than the number,
    // hence two texts.
    if (gap.leftOut == 1)
        return text + "1 γραμμή με συντεταγμένες, από τη γραμμή " + row + " και κάτω, δεν μετατράπηκε.";
    return text + std::to_string(gap.leftOut) + " γραμμές με συντεταγμένες, από τη γραμμή " + row +
           " και κάτω, δεν μετατράπηκαν.";
}

std::string DropRowsQuestion(int first, int last) {
    // A single dropped row (first == last) takes the singular wording, a range the plural.
    const std::string rows = first == last ? "Η γραμμή " + std::to_string(first) + " έχει δεδομένα"
                                           : "Οι γραμμές " + std::to_string(first) + " έως " + std::to_string(last) +
                                                 " έχουν δεδομένα";
    return rows + " που θα χαθούν.\rΝα μειωθεί το πλήθος των σημείων;";
}

Workbench::Workbench(Prompter& prompter, SheetCoefficientSource* sheets)
    : prompter_(prompter),
      chainMessages_(prompter),
      converter_(job_.sets_, chainMessages_, sheets) {
    // convertMeter_ is looked up when the hook fires, not when it is set: it is null unless a
    // Convert with a progress sink is running, and ShowSetInGrid accepts null.
    converter_.SetIntermediateHook([this](const SystType& set, int displayKind, int group) {
        ShowSetInGrid(set, job_.hg_, displayKind, group, convertMeter_);
    });
}

// --- State ----------------------------------------------------------------

void Workbench::Changed() {
    // Recorded raises recording_ while its edit runs. The notice is kept as a flag and sent by
    // Recorded itself, after the undo step has been pushed.
    if (recording_ > 0) {
        changedWhileRecording_ = true;
        return;
    }
    // A copy is walked, so a listener may add or remove listeners from within StateChanged without
    // upsetting the loop. One removed during the round can still be called in it.
    const auto listeners = listeners_;
    for (WorkbenchListener* l : listeners) l->StateChanged();
}

void Workbench::AddListener(WorkbenchListener* listener) {
    // Null and repeated registrations are ignored, so a listener is told once per change.
    if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void Workbench::RemoveListener(WorkbenchListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void Workbench::SetSp1(int value) {
    value = std::clamp(value, kPointCountMin, kPointCountMax);
    if (value == job_.sp1_) return;
    // Rows appear or go at the end only.
    Recorded(std::max(std::min(value, job_.sp1_), 0) + 1, kPointCountMax + 1, [&] { ChangeSp1(value); });
}

void Workbench::SetImportedCount(int count) {
    const int value = std::clamp(count, kPointCountMin, kPointCountMax);
    // More rows than the box takes: the user decides what goes.
    if (value != count) {
        // Goes the way of a user's change, with the question and an undo step: 12,000,000 rows
        // read become a request for 10,000,000, and rows beyond that are dropped only on a Yes.
        SetSp1(count);
        return;
    }
    if (value == job_.sp1_) return;
    job_.sp1_ = value;
    Changed();
}

void Workbench::ChangeSp1(int value) {
    // A count of 0 keeps one empty row.
    const int firstDropped = std::max(value, 1) + 1;
    if (const int last = job_.LastRowWithData(firstDropped); last != 0) {
        // Anything but a Yes, including closing the question some other way, keeps the count and
        // the rows.
        if (prompter_.ShowMessage(DropRowsQuestion(firstDropped, last), IconKind::Confirmation,
                                  ButtonSet::YesCancel) != Answer::Yes) {
            Changed();  // the box shows the count kept
            return;
        }
    }
    AssignSp1(value);
}

void Workbench::AssignSp1(int value) {
    // Asks nothing, so callers settle the loss of data first. The count is stored before
    // Sp1Changed, which lays out the grid from it, and listeners are told last, when count and
    // grid have both been dealt with.
    job_.sp1_ = std::clamp(value, kPointCountMin, kPointCountMax);
    Sp1Changed();
    Changed();
}

void Workbench::Sp1Changed() {
    try {
        SetHGRows(job_.hg_, job_.sp1_);
    } catch (...) {
        // A count the grid cannot take leaves the rows it had.
    }
}

void Workbench::SetLabel4(std::string label) {
    job_.label4_ = std::move(label);
    Changed();
}

void Workbench::SetImportHasNames(bool names) {
    job_.importHasNames_ = names;
    Changed();
}

void Workbench::SetAntisActEnabled(bool enabled) {
    // Convert calls this after each run through UpdateAntisAct; listeners are not told again when
    // nothing changed.
    if (antisEnabled_ == enabled) return;
    antisEnabled_ = enabled;
    Changed();
}

// Every final system has a way back now that the grid converts back too;
// a pair the chain refuses is told by the pre-check when the check runs.
void Workbench::UpdateAntisAct() { SetAntisActEnabled(true); }

// --- Grid operations --------------------------------------------------------

void Workbench::BuildHeadings(const SystType& initial, const SystType& final) {
    // Works out how many column groups the pair of systems needs, which kind each group shows and
    // whose parameters its heading uses, then lays out the columns. Convert calls it before the
    // chain runs, since the intermediate sets are written into these groups as they arise and
    // ShowIntermediate is set here.
    const int s = initial.Kind, t = final.Kind;
    job_.sets_.ShowIntermediate = session_.CheckBox1();

    // Two groups, source and result, unless a branch below decides otherwise.
    int n = 2;
    std::array<std::int32_t, kMaxGroups> kinds = job_.groupKinds_;
    std::array<bool, kMaxGroups> inInitial{};
    kinds[0] = s;
    kinds[1] = t;
    inInitial[0] = true;
    // A kind of 0 on both sides gives one group; 0 on one side only still gives two.
    if (s * t == 0) {
        n = s + t == 0 ? 1 : 2;
    } else if (!IsKnownKind(s) || !IsKnownKind(t) || !job_.sets_.ShowIntermediate) {
        // An unknown kind (the pre-check refuses it) gets the two plain groups.
    } else if (const ChainPlan plan = PlanChain(initial, final); plan.count > 0) {
        // A group for what each step leaves; the last step's is the result.
        n = plan.count + 1;
        for (int j = 0; j < plan.count; ++j) {
            const int slot = plan.steps[static_cast<std::size_t>(j)];
            kinds[static_cast<std::size_t>(j + 1)] = StepResultKind(slot);
            // The last step's values are the final system's, whatever the step.
            inInitial[static_cast<std::size_t>(j + 1)] = j + 1 < plan.count && StepResultInSourceSystem(slot);
        }
    } else if (s == t) {
        // A pair the pre-check refuses: as if it passed through Bessel.
        n = 3;
        kinds[1] = skBessel;
        kinds[2] = t;
    }
    // Stored before the captions are made, as the loop over the groups reads them back from the
    // job.
    job_.groupKinds_ = kinds;
    job_.groupInInitialSystem_ = inInitial;

    PointGrid::Batch batch(job_.hg_);
    job_.hg_.SetVisible(true);
    // One leading column for the name or row number and two per group: 4 groups make 9 columns.
    job_.hg_.SetColCount(2 * n + 1);
    job_.hg_.SetColumnTitle(0, "AA");
    if (t == skEgsa) {
        job_.hg_.SetColumnWidth(2 * n - 1, PointGrid::kGridTargetColumnWidth);
        job_.hg_.SetColumnWidth(2 * n, PointGrid::kGridTargetColumnWidth);
    }
    for (int c = 1; c <= 2 * n; ++c) {
        job_.hg_.SetAlignment(c, CellAlign::Right);
        job_.hg_.SetTitleBold(c, true);
    }
    for (int g = 1; g <= n; ++g) {
        const int k = job_.groupKinds_[static_cast<std::size_t>(g - 1)];
        // Fo and Lo in a heading must come from the system the group's values are in, so groups
        // still in the source system take the initial parameters and the others the final ones.
        const SystType& params = job_.groupInInitialSystem_[static_cast<std::size_t>(g - 1)] ? initial : final;
        job_.hg_.SetBandText(g, SystCaption(k, "\r", true, params.Fo, params.Lo, params));
        job_.hg_.SetColumnTitle(2 * g - 1, AxisCaption(k, 0));
        job_.hg_.SetColumnTitle(2 * g, AxisCaption(k, 1));
    }
}

void Workbench::ShowPointInGrid(const std::string& name, int row, int group, real x, real y, real height,
                                int displayKind) {
    PointGrid::Batch batch(job_.hg_);
    if (displayKind == kDisplayAngles) {
        job_.hg_.SetCell(2 * group - 1, row, DegreesToDms(x));
        job_.hg_.SetCell(2 * group, row, DegreesToDms(y));
    } else {
        job_.hg_.SetCell(2 * group - 1, row, CellN10_3(x));
        job_.hg_.SetCell(2 * group, row, CellN10_3(y));
    }
    // An empty name leaves column 0 alone, so a row number already there survives.
    if (!name.empty()) job_.hg_.SetCell(0, row, name);
    // For group 1 the height sits in column 3, which is also the first coordinate column of group
    // 2: a conversion writes over it, and clearing the results removes it.
    job_.hg_.SetCell(2 * group + 1, row, CellN10_3(height));
}

void Workbench::SetHGRows(PointGrid& grid, int count) {
    count = std::max(count, 0);
    PointGrid::Batch batch(grid);
    // The title row counts too: 4 points need 5 rows. A count of 0 gives 2, the title and one
    // empty row to type into.
    grid.SetRowCount(count == 0 ? 2 : count + 1);
    // Outside numbering mode column 0 holds names, which a change of the count must not replace
    // with numbers.
    if (!job_.NumberingMode() || count == 0) return;
    std::vector<CompactText> numbers(static_cast<std::size_t>(count) + 1);
    ForRowParts(1, count, [&](int first, int last) {
        for (int r = first; r <= last; ++r) numbers[static_cast<std::size_t>(r)].Assign(std::to_string(r));
    });
    grid.SetColumnCells(0, std::move(numbers));
}

void ReadCoordinateCells(std::string tx, std::string ty, bool angles, Prompter& prompter, real& x, real& y) {
    // The texts come by value because NormalizeNumberText rewrites them in place. x is converted
    // first, so when both are bad the message is about x.
    if (angles) {
        x = DmsToDegrees(tx, prompter);
        y = DmsToDegrees(ty, prompter);
    } else {
        NormalizeNumberText(tx);
        NormalizeNumberText(ty);
        x = TextToNumber(tx, prompter);
        y = TextToNumber(ty, prompter);
    }
}

// At least one point even for a count of 0, matching the empty row the grid keeps; ReadGrid then
// finds that row empty and sets the count to 0.
void Workbench::PrepareSets() { job_.sets_.PrepareSets(std::max(job_.sp1_, 1)); }

void Workbench::ReadGrid(ProgressMeter* meter) {
    SystType& set = job_.sets_.InitialSet;
    const bool angles = IsAngleKind(set.Kind);
    // Cleared first, so that a gap from the previous conversion is not reported again.
    job_.gap_ = {};
    // Numbers are read on every core, a block of rows at a time so the meter
    // moves; the rows from the first one that does not read as a number (an
    // empty cell, a typing slip) on go one by one below, with their messages.
    int r = 1;
    if (!angles) {
        constexpr int kBlock = 1 << 16;
        const int n = std::min<int>(set.Count, static_cast<int>(std::min(set.X.size(), set.Y.size())) - 1);
        while (r <= n) {
            const int to = std::min(n, r + kBlock - 1);
            // to + 1 means that the whole block was read. The parts lower it under the lock to the
            // smallest row that failed in any of them.
            std::vector<int> firstUnread(1, to + 1);
            std::mutex unreadLock;
            ForRowParts(r, to, [&](int first, int last) {
                std::string tx, ty;
                for (int i = first; i <= last; ++i) {
                    real x = 0, y = 0;
                    // The plain reading is tried first. The second try below works on normalized
                    // copies, and TryTextToNumber takes no prompter, so no message is shown from a
                    // parallel part.
                    if (ReadPlainCellNumber(job_.hg_.Cell(1, i), x) && ReadPlainCellNumber(job_.hg_.Cell(2, i), y)) {
                        set.X[static_cast<std::size_t>(i)] = x;
                        set.Y[static_cast<std::size_t>(i)] = y;
                        continue;
                    }
                    tx = job_.hg_.Cell(1, i);
                    ty = job_.hg_.Cell(2, i);
                    if (!tx.empty() && !ty.empty()) {
                        NormalizeNumberText(tx);
                        NormalizeNumberText(ty);
                        if (TryTextToNumber(tx, x) && TryTextToNumber(ty, y)) {
                            set.X[static_cast<std::size_t>(i)] = x;
                            set.Y[static_cast<std::size_t>(i)] = y;
                            continue;
                        }
                    }
                    const std::lock_guard<std::mutex> hold(unreadLock);
                    firstUnread[0] = std::min(firstUnread[0], i);
                    // Ends this part only. Other parts may already have stored rows further down;
                    // those are read again one by one below, or fall outside the count if a gap
                    // comes first.
                    return;
                }
            });
            // If row 501 is the first unread one of block 1..65536, the meter advances by 500 and
            // the loop below takes over at 501. If none failed, r becomes 65537 and the next block
            // follows.
            if (meter) meter->Advance(firstUnread[0] - r);
            r = firstUnread[0];
            if (r <= to) break;
        }
    }
    std::string tx, ty;
    // Angles start here at row 1. Numbers arrive at the first row the parallel reading could not
    // take, and from there on stay in this loop to the end.
    for (; r <= set.Count; ++r) {
        tx = job_.hg_.Cell(1, r);
        ty = job_.hg_.Cell(2, r);
        if (tx.empty() || ty.empty()) {
            // The count shrinks to the complete rows above, and Convert takes its number of points
            // from here. Say rows 1..4 are full, 5 has only its first coordinate, 6 is empty and 7
            // is full: Count becomes 4 and the gap is row 5 with 2 rows left out.
            set.Count = r - 1;
            // Trailing empty rows are no gap; filled rows below one are.
            int leftOut = 0;
            for (int below = r; below < job_.hg_.RowCount(); ++below)
                if (!job_.hg_.Cell(1, below).empty() || !job_.hg_.Cell(2, below).empty()) ++leftOut;
            if (leftOut > 0) job_.gap_ = {r, leftOut};
            return;
        }
        real x, y;
        ReadCoordinateCells(std::move(tx), std::move(ty), angles, prompter_, x, y);
        set.X[static_cast<std::size_t>(r)] = x;
        set.Y[static_cast<std::size_t>(r)] = y;
        if (meter) meter->Advance();
    }
}

void Workbench::EmptyResults() { job_.hg_.ClearCells(3, 1, job_.hg_.RowCount() - 1); }

// --- Commands -----------------------------------------------------------------

void Workbench::New() {
    {
        PointGrid::Batch batch(job_.hg_);
        job_.hg_.ClearCells(0, 1, job_.hg_.RowCount() - 1);
        SetHGRows(job_.hg_, kInitialPointCount);  // numbering decided by the label as it was
    }
    job_.label4_ = kLabelTyped;
    job_.sets_.InitialSet.ResetSystem();
    job_.sets_.FinalSet.ResetSystem();
    // The points of a large job go with it, not only their count.
    for (SystType* set : {&job_.sets_.InitialSet, &job_.sets_.FinalSet, &job_.sets_.InverseSet}) {
        set->Count = 0;
        // Swapping with a fresh vector gives up the old storage, which clear() would keep. Size 1
        // is the state without points, as element 0 is unused.
        std::vector<real>(1).swap(set->X);
        std::vector<real>(1).swap(set->Y);
    }
    // The steps describe rows that have just been emptied; replaying one would mix the old job
    // into the new.
    history_.Clear();
    job_.jobPath_.clear();
    const auto listeners = listeners_;
    for (WorkbenchListener* l : listeners) l->PointsCleared();
    ReturnFreedMemory();
    Changed();
}

namespace {

// Points the chain's hooks at a conversion's meter while it runs.
class ConvertWatch {
public:
    ConvertWatch(Converter& converter, ProgressMeter*& slot, ProgressMeter& meter, bool watched)
        : converter_(converter), slot_(slot) {
        // Without a progress sink nothing is hooked up, and the destructor then merely resets what
        // was already empty.
        if (!watched) return;
        slot_ = &meter;
        converter_.SetProgressHook([&meter, this](std::int64_t done, std::int64_t) {
            // The hook reports the total done so far while the meter wants increments: reports of
            // 100 and then 250 advance it by 100 and 150.
            meter.Advance(done - chainDone_);
            chainDone_ = done;
        });
    }
    ~ConvertWatch() {
        // Runs on an exception as well. Both the hook and the slot point at things living in
        // Convert's stack frame and must not outlast it.
        slot_ = nullptr;
        converter_.SetProgressHook({});
    }
    // The hook holds the address of this very object, and a copy's destructor would unhook the
    // chain too early.
    ConvertWatch(const ConvertWatch&) = delete;
    ConvertWatch& operator=(const ConvertWatch&) = delete;

private:
    Converter& converter_;
    ProgressMeter*& slot_;
    std::int64_t chainDone_ = 0;
};

}  // namespace

void Workbench::Convert() {
    // Units: a row read, a point through each step of the chain, and a
    // point written into each column group after the first (the
    // intermediate systems and the result).
    PrepareSets();
    // A provisional total; SetTotal below replaces it once the points read, the steps and the
    // column groups are known.
    ProgressMeter meter(progress_, 2 * static_cast<std::int64_t>(job_.sets_.InitialSet.Count));
    try {
        ReadGrid(&meter);
    } catch (const ConversionFailure&) {
        return;  // the message has been shown; nothing is converted
    }
    // Comes after the reading, so a text that fails to convert leaves the old headings and results
    // as they were.
    BuildHeadings(job_.sets_.InitialSet, job_.sets_.FinalSet);

    // The result follows the points actually read: rows below them get no
    // stale or zero results.
    const int n = job_.sets_.InitialSet.Count;
    const int steps = PlanChain(job_.sets_.InitialSet, job_.sets_.FinalSet).count;
    // With 1000 points, 3 steps and 4 groups: 1000 * (1 + 3 + 3) = 7000 units.
    meter.SetTotal(static_cast<std::int64_t>(n) * (1 + steps + std::max(job_.hg_.GroupCount() - 1, 0)));
    job_.sets_.FinalSet.Count = n;
    job_.sets_.InverseSet.Count = n;
    bool converted = false;
    // Must come before the chain runs, as the steps of these kinds draw on the grid.
    if (IsHeposKind(job_.sets_.InitialSet.Kind) || IsHeposKind(job_.sets_.FinalSet.Kind)) LoadHeposGridOnce();
    {
        const ConvertWatch watch(converter_, convertMeter_, meter, progress_ != nullptr);
        WithChainMessagesOnce([&] { converted = converter_.ConvertChain(job_.sets_.InitialSet, job_.sets_.FinalSet); });
    }
    if (converted) {
        {
            PointGrid::Batch batch(job_.hg_);
            ShowSetInGrid(job_.sets_.FinalSet, job_.hg_, IsAngleKind(job_.sets_.FinalSet.Kind) ? kDisplayAngles : kDisplayNumbers,
                          job_.FinalGroup(), &meter);
            // If 4 of 10 rows were read, rows 5 to 10 lose whatever an earlier conversion left in
            // their result columns.
            job_.hg_.ClearCells(3, n + 1, job_.hg_.RowCount() - 1);
        }
        WarnOfPointsOutsideTheRegion();
    }
    UpdateAntisAct();
    meter.Finish();  // the work is done before the user is told what was left out
    if (converted && job_.gap_.leftOut > 0) prompter_.ShowMessage(GapMessage(job_.gap_), IconKind::Warning, ButtonSet::Ok);
}

void Workbench::LoadHeposGridOnce() {
    if (heposTried_) return;
    // Set before loading, so a failed load is neither tried nor reported again for the life of
    // this object.
    heposTried_ = true;
    HeposGridLoad load = LoadHeposGrids(PathFromUtf8(session_.ProgramFolder()));
    if (!load.grid) {
        // Told once; the points of TM07 and HTRS07 then have no result.
        prompter_.ShowMessage(load.problem, IconKind::Warning, ButtonSet::Ok);
        return;
    }
    // Moved into the member first: the converter keeps a pointer, and `load` ends with this call.
    heposGrid_ = std::move(load.grid);
    converter_.SetHeposGrid(&*heposGrid_);
}

void Workbench::WarnOfPointsOutsideTheRegion() {
    OutOfRegionCount outside;
    const SystType& in = job_.sets_.InitialSet;
    const SystType& out = job_.sets_.FinalSet;
    const std::vector<unsigned>& marks = converter_.RegionMarks();  // the sets after the source
    for (int i = 1; i <= out.Count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (k >= in.X.size() || k >= marks.size()) break;
        // The chain's marks cover the sets after the source, so the source point is checked here
        // and the two are joined. A point outside in several systems is thus noted once.
        outside.Note(static_cast<std::uint64_t>(i), RegionMark(in.Kind, in.X[k], in.Y[k]) | marks[k]);
    }
    if (outside.points != 0) prompter_.ShowMessage(OutOfRegionWarning(outside, "γραμμή"), IconKind::Warning, ButtonSet::Ok);
}

void Workbench::EditCell(int col, int row, std::string text) {
    // Row 0 is the title row and takes no edits; positions beyond the grid are ignored too.
    if (row < 1 || col < 0 || row >= job_.hg_.RowCount() || col >= job_.hg_.ColCount()) return;
    // A commit that changes nothing leaves the row's results standing.
    if (job_.hg_.Cell(col, row) == text) return;
    Recorded(row, row, [&] {
        job_.hg_.SetCell(col, row, std::move(text));
        // Inside the recorded edit, so the angle rewritten by the edit rule and a number filled
        // into column 0 belong to the same undo step as the typed text.
        CellEdited(col, row);
    });
}

void Workbench::CellEdited(int col, int row) {
    // Columns 0 to 2 are the inputs; a change in a result column touches neither the label nor the
    // row's other cells.
    if (col < 0 || col > 2 || row < 1 || row >= job_.hg_.RowCount()) return;
    PointGrid::Batch batch(job_.hg_);
    SetLabel4(kLabelEdited);
    if (IsAngleKind(job_.sets_.InitialSet.Kind) && (col == 1 || col == 2))
        job_.hg_.SetCell(col, row, TypedAngleText(std::string(job_.hg_.Cell(col, row))));
    InputsEdited(row);
}

void Workbench::InputsEdited(int row) {
    job_.hg_.ClearCells(3, row, row);
    // A point typed without a name goes out numbered, as one read from a file.
    if (job_.hg_.Cell(0, row).empty() && (!job_.hg_.Cell(1, row).empty() || !job_.hg_.Cell(2, row).empty()))
        job_.hg_.SetCell(0, row, std::to_string(row));
}

void Workbench::DeleteCurrentRow(int row) {
    if (row < 1 || row >= job_.hg_.RowCount()) return;
    if (prompter_.ShowMessage(kDeleteRowQuestion, IconKind::Confirmation, ButtonSet::YesCancel) != Answer::Yes)
        return;
    // Reaches to the end of the grid because the rows below the deleted one move up and all of
    // them may change.
    Recorded(row, kPointCountMax + 1, [&] {
        job_.hg_.RemoveRow(row);
        // The question has been answered already, so the count is assigned directly. Deleting the
        // only row gives a count of 0, and SetHGRows puts an empty row back.
        AssignSp1(job_.hg_.RowCount() - 1);
    });
}

void Workbench::InsertRowAt(int row) {
    const int last = job_.hg_.RowCount() - 1;
    // At the upper limit of the count nothing is inserted, since the last row would have nowhere
    // to go.
    if (row < 1 || row > last || last >= kPointCountMax) return;
    Recorded(row, kPointCountMax + 1, [&] {
        PointGrid::Batch batch(job_.hg_);
        job_.hg_.SetRowCount(job_.hg_.RowCount() + 1);
        AssignSp1(job_.hg_.RowCount() - 1);  // renumbers now, before the move
        // `last` is the last row before the grid grew. Inserting at 2 among 4 rows moves rows 2..4
        // to 3..5, and row 2 is then emptied.
        job_.hg_.CopyRowsDown(row, last);
        job_.hg_.ClearCells(1, row, row);
    });
}

void Workbench::PasteBlock(int col, int row, const std::vector<std::vector<std::string>>& block) {
    if (block.empty() || row < 1 || col < 0 || col > 2) return;
    // Added up as long long so that a huge block cannot overflow int, then cut at the largest
    // count. Four rows pasted at row 3 end at row 6.
    const int last = static_cast<int>(std::min<long long>(row + static_cast<long long>(block.size()) - 1, kPointCountMax));
    Recorded(row, last, [&] {
        PointGrid::Batch batch(job_.hg_);
        // The rows must exist before their cells are set; a block that fits leaves the count
        // alone.
        if (last >= job_.hg_.RowCount()) AssignSp1(last);
        const bool angles = IsAngleKind(job_.sets_.InitialSet.Kind);
        // The second bound matters when the grid could not take the new count: Sp1Changed swallows
        // that failure and the rows stay as many as before.
        for (int r = row; r <= last && r < job_.hg_.RowCount(); ++r) {
            const std::vector<std::string>& cells = block[static_cast<std::size_t>(r - row)];
            // Three cells pasted at column 1 fill columns 1 and 2, and the third is dropped.
            for (std::size_t j = 0; j < cells.size() && col + static_cast<int>(j) <= 2; ++j) {
                const int c = col + static_cast<int>(j);
                job_.hg_.SetCell(c, r, angles && c > 0 ? TypedAngleText(cells[j]) : cells[j]);
            }
            InputsEdited(r);
        }
        SetLabel4(kLabelEdited);
    });
}

void Workbench::ClearBlock(int left, int top, int right, int bottom) {
    // In numbering mode a selection of column 0 alone becomes left 1, right 0, and the check below
    // ends the call without an undo step.
    left = std::max(left, job_.NumberingMode() ? 1 : 0);
    right = std::min(right, 2);
    top = std::max(top, 1);
    bottom = std::min(bottom, job_.hg_.RowCount() - 1);
    if (left > right || top > bottom) return;
    Recorded(top, bottom, [&] {
        PointGrid::Batch batch(job_.hg_);
        for (int r = top; r <= bottom; ++r) {
            for (int c = left; c <= right; ++c) job_.hg_.SetCell(c, r, std::string());
            job_.hg_.ClearCells(3, r, r);
        }
        SetLabel4(kLabelEdited);
    });
}

// --- Undo ---------------------------------------------------------------------

InputState Workbench::Inputs(int first, int last) const {
    InputState s;
    s.first = first;
    s.count = job_.sp1_;
    s.label = job_.label4_;
    // Lets callers pass a bound past the end. After a cut from 10 to 6 rows the snapshot from row
    // 7 is empty, while the one taken before holds rows 7 to 10.
    last = std::min(last, job_.hg_.RowCount() - 1);
    for (int r = first; r <= last; ++r) s.rows.push_back({std::string(job_.hg_.Cell(0, r)), std::string(job_.hg_.Cell(1, r)), std::string(job_.hg_.Cell(2, r))});
    return s;
}

template <typename F> void Workbench::Recorded(int first, int last, F f) {
    // Taken before `f` runs, as the edit overwrites the cells. Results are not part of a snapshot,
    // so undoing an edit does not bring them back.
    InputState before = Inputs(first, last);
    {
        // Listeners hear of the edit and its step once, at the end.
        struct Hold {
            int& depth;
            explicit Hold(int& d) : depth(d) { ++depth; }
            // The destructor lowers the depth even if `f` throws; otherwise listeners would never
            // be told again. The block ends before the Changed call below, which would be held
            // back too.
            ~Hold() { --depth; }
        } hold(recording_);
        f();
    }
    InputState after = Inputs(first, last);
    const bool told = std::exchange(changedWhileRecording_, false);
    const bool changed = before != after;
    if (changed) history_.Push({std::move(before), std::move(after)});
    // A declined count question leaves the inputs equal and pushes no step, yet listeners are
    // still told, so the box goes back to the count kept.
    if (told || changed) Changed();
}

void Workbench::Restore(const InputState& s) {
    PointGrid::Batch batch(job_.hg_);
    // The count comes first, without a question: undoing a cut from 10 to 6 must create rows 7 to
    // 10 before the loop can fill them.
    if (job_.sp1_ != s.count) AssignSp1(s.count);
    for (std::size_t i = 0; i < s.rows.size(); ++i) {
        const int r = s.first + static_cast<int>(i);
        if (r >= job_.hg_.RowCount()) break;
        bool changed = false;
        for (int c = 0; c < 3; ++c) {
            const std::string& text = s.rows[i][static_cast<std::size_t>(c)];
            // Cells that already match are skipped, so a row whose inputs do not change keeps its
            // results.
            if (job_.hg_.Cell(c, r) == text) continue;
            job_.hg_.SetCell(c, r, text);
            changed = true;
        }
        if (changed) job_.hg_.ClearCells(3, r, r);  // results of other inputs
    }
    // Set directly; Undo and Redo tell the listeners once the history has moved as well.
    job_.label4_ = s.label;
}

void Workbench::Undo() {
    if (!history_.CanUndo()) return;
    // The step is read before StepBack moves the position in the history; afterwards UndoStep
    // would mean a different one. Redo keeps the same order.
    Restore(history_.UndoStep().before);
    history_.StepBack();
    Changed();
}

void Workbench::Redo() {
    if (!history_.CanRedo()) return;
    Restore(history_.RedoStep().after);
    history_.StepForward();
    Changed();
}

bool Workbench::MayLeaveJob(const std::function<Answer()>& ask, const std::function<bool()>& save) {
    if (!Modified()) return true;
    switch (ask()) {
        // The outcome of the saving decides: if it fails or is called off, the job stays open with
        // its changes.
        case Answer::Yes: return save();
        case Answer::No: return true;
        default: return false;
    }
}

void Workbench::StartJob(std::string path) {
    // Cleared before MarkSaved sets the clean mark, so the mark belongs to the empty history and
    // the fresh job counts as unmodified.
    history_.Clear();
    MarkSaved(std::move(path));
}

bool Workbench::Modified() const { return !history_.IsClean(); }

void Workbench::MarkSaved(std::string path) {
    job_.jobPath_ = std::move(path);
    history_.SetClean();
    Changed();
}

}  // namespace tessaro
