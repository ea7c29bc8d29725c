// The job: the points in the main grid HG and the three coordinate sets they
// are converted through, with what belongs to those points — where they came
// from, whether they carry names, the job's own file, the point count and
// the layout of the grid's column groups. The workbench's commands change
// it; everything else reads it.
#pragma once

#include "core/conversion_chain.h"
#include "core/conversion_state.h"
#include "workbench/model/point_grid.h"

#include <array>
#include <cstdint>
#include <string>

namespace tessaro {

// Where the reading of the grid stopped before its last row: the first row
// without both coordinates, and how many rows from it on hold a coordinate
// (they are left out of the job). No gap: row 0.
struct GridGap {
    int row = 0;
    int leftOut = 0;
};

class WorkbenchJob {
public:
    static constexpr int kInitialPointCount = 4;
    static constexpr int kMaxGroups = kMaxChainSteps + 1;

    WorkbenchJob() : hg_(5, kInitialPointCount + 1) {}

    // HG: the main point grid. Column 0 the point names or numbers, then two
    // columns per column group and the height after the first group.
    PointGrid& HG() { return hg_; }
    const PointGrid& HG() const { return hg_; }
    // The initial, final and inverse sets.
    ConversionState& Sets() { return sets_; }
    const ConversionState& Sets() const { return sets_; }

    // Sp1: the point count box.
    int Sp1() const { return sp1_; }
    // Label4: where the points came from (typed, a file, edited).
    const std::string& Label4() const { return label4_; }
    // The points were imported with names of their own.
    bool ImportHasNames() const { return importHasNames_; }
    // Column 0 is renumbered unless the points carry names.
    bool NumberingMode() const;
    // The job's own point file ("": not saved yet).
    const std::string& JobPath() const { return jobPath_; }
    // Where the last reading of the grid stopped early with filled rows below.
    const GridGap& Gap() const { return gap_; }

    // The system kind shown in column group g (1..kMaxGroups); entries beyond
    // the current group count keep old values.
    const std::array<std::int32_t, kMaxGroups>& GroupKinds() const { return groupKinds_; }
    std::int32_t GroupKind(int group) const;
    // The set whose system parameters (zone, sheet origin, sheet) the values
    // of column group `group` are in: the initial set's for the first group
    // and for the grid sheet's Hatt system on the way back from the grid,
    // otherwise the final set's.
    const SystType& GroupSystem(int group) const;
    // The group the final result goes to, the last one: 2 without the
    // intermediate systems, else one more than the chain has steps.
    int FinalGroup() const { return hg_.GroupCount(); }

    // The last data row, at or after `from`, that holds a text the user
    // would lose (a coordinate or a height; a name where column 0 holds
    // names); 0 when none does.
    int LastRowWithData(int from) const;
    // The name a point goes out with: its column 0 text, else its row number.
    std::string PointName(int row) const;

private:
    // Only the commands change the job's own state.
    friend class Workbench;

    ConversionState sets_;
    PointGrid hg_;
    int sp1_ = kInitialPointCount;
    std::string label4_;
    bool importHasNames_ = false;
    std::string jobPath_;
    GridGap gap_;
    std::array<std::int32_t, kMaxGroups> groupKinds_{};
    std::array<bool, kMaxGroups> groupInInitialSystem_{true};
};

}  // namespace tessaro
