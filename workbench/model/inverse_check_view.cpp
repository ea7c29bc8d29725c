/*
 * Fills the nine-column grid of the inverse check. The constructor sets the fixed layout;
 * MakeAntis sizes and clears the grid, has Head write the headings, shows the initial and final
 * sets, runs the check through the workbench's chain, and then adds the converted-back points and
 * the differences.
 */
#include "workbench/model/inverse_check_view.h"

#include "core/inverse_check.h"
#include "core/syst_caption.h"
#include "core/system_kind.h"

namespace tessaro {

InverseCheckView::InverseCheckView(Workbench& workbench)
    : workbench_(workbench), grid_(kColumns, 2, kNumberColumnWidth, kRowHeight) {
    grid_.SetColumnTitle(0, "AA");
    // Starts at 1, so column 0 keeps the grid's default alignment and title weight.
    for (int c = 1; c < kColumns; ++c) {
        grid_.SetAlignment(c, CellAlign::Right);
        grid_.SetTitleBold(c, true);
    }
    grid_.SetColumnWidth(7, kDifferenceColumnWidth);
    grid_.SetColumnWidth(8, kDifferenceColumnWidth);
    grid_.SetVisible(true);
}

void InverseCheckView::Head() {
    const ConversionState& sets = workbench_.Sets();
    const SystType& ini = sets.InitialSet;
    const SystType& fin = sets.FinalSet;
    const std::string initialCaption = SystCaption(ini.Kind, "\r", true, ini.Fo, ini.Lo, ini);
    PointGrid::Batch batch(grid_);
    grid_.SetBandText(1, initialCaption);
    grid_.SetBandText(2, SystCaption(fin.Kind, "\r", true, fin.Fo, fin.Lo, fin));
    grid_.SetBandText(3, initialCaption);
    // Differences turned into metres say so, under the axis they belong to.
    const bool metres = DifferencesInMetres(ini.Kind);
    grid_.SetBandText(4, metres ? std::string(kDifferenceHeading) + "\r(m)" : std::string(kDifferenceHeading));
    // Group g fills columns 2g-1 and 2g: the final set, g = 2, has columns 3 and 4. The other
    // groups take the initial kind, since points converted back and their differences are in the
    // initial system.
    for (int g = 1; g <= 4; ++g) {
        const int k = g == 2 ? fin.Kind : ini.Kind;
        grid_.SetColumnTitle(2 * g - 1, AxisCaption(k, 0));
        grid_.SetColumnTitle(2 * g, AxisCaption(k, 1));
    }
}

void InverseCheckView::MakeAntis() {
    ConversionState& sets = workbench_.Sets();
    PointGrid::Batch batch(grid_);
    // Follows the main grid's row count, so each point has the same row in both grids.
    grid_.SetRowCount(workbench_.HG().RowCount());
    grid_.ClearCells(0, 1, grid_.RowCount() - 1);  // nothing of an earlier check stays
    Head();
    const auto display = [](int kind) { return IsAngleKind(kind) ? kDisplayAngles : kDisplayNumbers; };
    ShowSetInGrid(sets.InitialSet, grid_, display(sets.InitialSet.Kind), 1);
    ShowSetInGrid(sets.FinalSet, grid_, display(sets.FinalSet.Kind), 2);

    // Before any conversion the final set may hold fewer points than the
    // initial one; the chain reads N of them.
    const std::size_t need = static_cast<std::size_t>(std::max(sets.InitialSet.Count, 0)) + 1;
    // The extra element is index 0, which holds no point: a Count of 5 needs size 6. A negative
    // Count is taken as 0. Vectors that are already long enough are left alone.
    if (sets.FinalSet.X.size() < need) sets.FinalSet.X.resize(need, 0.0L);
    if (sets.FinalSet.Y.size() < need) sets.FinalSet.Y.resize(need, 0.0L);

    std::vector<PointDifference> diffs;
    workbench_.WithChainMessagesOnce([&] { diffs = RunInverseCheck(workbench_.Chain()); });
    // Shown only after the run, which is what renews the inverse set.
    ShowSetInGrid(sets.InverseSet, grid_, display(sets.InverseSet.Kind), 3);
    for (std::size_t i = 0; i < diffs.size(); ++i) {
        // diffs counts from 0 while row 0 is the header, so entry 0 belongs to row 1.
        const int row = static_cast<int>(i) + 1;
        grid_.SetCell(7, row, diffs[i].dXText);
        grid_.SetCell(8, row, diffs[i].dYText);
    }
}

}  // namespace tessaro
