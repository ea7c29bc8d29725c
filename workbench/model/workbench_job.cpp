/*
 * Answers read-only questions about the points and the column groups, where a group number out of
 * range gives kind 0 and the final set's system.
 */
#include "workbench/model/workbench_job.h"

#include "workbench/model/report_template.h"

#include <algorithm>

namespace tessaro {

bool WorkbenchJob::NumberingMode() const { return !PointsAreNamed(label4_, importHasNames_); }

std::int32_t WorkbenchJob::GroupKind(int group) const {
    return group >= 1 && group <= kMaxGroups ? groupKinds_[static_cast<std::size_t>(group - 1)] : 0;
}

const SystType& WorkbenchJob::GroupSystem(int group) const {
    const bool initial =
        group >= 1 && group <= kMaxGroups && groupInInitialSystem_[static_cast<std::size_t>(group - 1)];
    return initial ? sets_.InitialSet : sets_.FinalSet;
}

int WorkbenchJob::LastRowWithData(int from) const {
    // Running numbers in column 0 would make each row look filled, so they do not count as data.
    const int firstCol = NumberingMode() ? 1 : 0;
    // Row 0 is never examined, whatever `from` is, so a result of 0 can only mean that nothing was
    // found.
    for (int r = hg_.RowCount() - 1; r >= std::max(from, 1); --r) {
        for (int c = firstCol; c < hg_.ColCount(); ++c) {
            if (!hg_.Cell(c, r).empty()) return r;
        }
    }
    return 0;
}

std::string WorkbenchJob::PointName(int row) const {
    const std::string_view name = hg_.Cell(0, row);
    return name.empty() ? std::to_string(row) : std::string(name);
}

}  // namespace tessaro
