/*
 * Shows the inverse check in a single window that is reused while open. ShowInverseCheck finds or
 * creates the window, then RunCheck has its view compute the check and copies the point labels
 * from the workbench's HG grid. The results live in the window's own grid, which the model
 * presents to the table widget.
 */
#include "workbench/ui/antis_window.h"

#include "workbench/ui/point_grid_model.h"
#include "workbench/ui/point_grid_view.h"
#include "workbench/ui/window_framework.h"

#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace tessaro {

TAntisF::TAntisF(Workbench& workbench, QWidget* parent) : TMyFormF(parent), view_(workbench) {
    // The model works on the grid inside view_, so view_ must be initialised first, as its place
    // before model_ in the class ensures.
    model_ = new PointGridModel(view_.Grid(), {}, this);
    grid_ = new PointGridView(this);
    grid_->setObjectName(QStringLiteral("Grid"));
    grid_->SetGridModel(model_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 4, 4, 4);
    lay->addWidget(grid_);
    // Every column in view: 50 + 6 x 100 + 2 x 80, with frame and scroll bar.
    resize(850, 420);
    connect(grid_->horizontalHeader(), &QHeaderView::sectionResized, this, &TAntisF::WidenToColumns);
}

void TAntisF::WidenToColumns() {
    const QMargins m = layout()->contentsMargins();
    const int need = grid_->horizontalHeader()->length() + grid_->verticalHeader()->width() +
                     2 * grid_->frameWidth() + grid_->verticalScrollBar()->sizeHint().width() + m.left() + m.right();
    int room = need;
    // The limit is for the whole window, so the width of the frame's borders is taken off the
    // screen width before comparing it with the content width.
    if (const QScreen* s = screen()) room = std::min(need, s->availableGeometry().width() - (frameGeometry().width() - width()));
    // The window grows but does not shrink: narrowing a column leaves its width alone.
    if (width() < room) resize(room, height());
}

namespace {

void RunCheck(TAntisF& w, Workbench& workbench) {
    w.View().MakeAntis();
    // The points keep their numbers or names beside the check.
    PointGrid& grid = w.View().Grid();
    const PointGrid& hg = workbench.HG();
    PointGrid::Batch batch(grid);
    // Row 0 is left alone, and copying stops at the end of the shorter grid. It must follow
    // MakeAntis so that the labels match the rows just computed.
    for (int r = 1; r < grid.RowCount() && r < hg.RowCount(); ++r) grid.SetCell(0, r, std::string(hg.Cell(0, r)));
}

}  // namespace

TAntisF* ShowInverseCheck(WindowFramework& fw, Workbench& workbench) {
    if (TMyFormF* open = fw.ShowWindowById(window_id::kInverseCheck)) {
        // Brought forward, it shows the check of the job as it is now, not
        // of the job it was opened for.
        auto* w = qobject_cast<TAntisF*>(open);
        // If the window found under this id is of another class, no check runs and null is
        // returned.
        if (w) RunCheck(*w, workbench);
        return w;
    }
    auto* w = fw.CreateRegistered<TAntisF>(window_id::kInverseCheck, std::int64_t{0}, false,
                                           [&] { return new TAntisF(workbench); });
    if (!w) return nullptr;
    w->FreeOnClose = true;
    w->Title = kInverseCheckTitle;
    w->Update_caption();
    w->show();
    RunCheck(*w, workbench);
    return w;
}

}  // namespace tessaro
