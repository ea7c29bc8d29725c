/*
 * Shows a PointGridModel as a table whose sizes and visibility come from the grid behind it.
 * SetGridModel wires the model's signals: heading changes reset the column widths, while new rows
 * and changed cells ask for a later pass that widens columns for long texts. Keys for inserting
 * and deleting rows only raise signals with the grid row; the view changes no rows itself.
 */
#include "workbench/ui/point_grid_view.h"

#include "workbench/ui/group_header_view.h"
#include "workbench/ui/point_grid_model.h"

#include <QKeyEvent>
#include <QTimer>

#include <algorithm>

namespace tessaro {

PointGridView::PointGridView(QWidget* parent) : QTableView(parent) {
    header_ = new GroupHeaderView(this);
    setHorizontalHeader(header_);
    header_->setSectionResizeMode(QHeaderView::Interactive);
    header_->setStretchLastSection(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The default row height is held to at least the minimum section size, so the style's own
    // minimum could override a small height given by the grid.
    verticalHeader()->setMinimumSectionSize(1);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setShowGrid(true);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
}

void PointGridView::SetGridModel(PointGridModel* model) {
    model_ = model;
    setModel(model);
    // The band source and model_ both hold a plain pointer, so the model must live as long as the
    // view uses it.
    header_->SetBandSource([model](int g) { return model->BandText(g); });
    const PointGrid& grid = model->Grid();
    header_->SetHeaderHeight(grid.HeaderRowHeight());
    verticalHeader()->setDefaultSectionSize(grid.DataRowHeight());
    connect(model, &PointGridModel::headingsChanged, this, &PointGridView::ApplyHeadings);
    connect(model, &QAbstractItemModel::columnsInserted, this, &PointGridView::ApplyHeadings);
    connect(model, &PointGridModel::visibilityChanged, this, &QWidget::setVisible);
    connect(model, &QAbstractItemModel::dataChanged, this, &PointGridView::ScheduleFit);
    connect(model, &QAbstractItemModel::rowsInserted, this, &PointGridView::ScheduleFit);
    ApplyHeadings();
    setVisible(grid.Visible());
}

void PointGridView::ApplyHeadings() {
    if (!model_) return;
    const PointGrid& grid = model_->Grid();
    for (int c = 0; c < grid.ColCount(); ++c) {
        // Puts back the grid's width even where a column had been widened for its texts; the fit
        // scheduled below widens it again.
        if (header_->sectionSize(c) != grid.ColumnWidth(c)) header_->resizeSection(c, grid.ColumnWidth(c));
    }
    header_->viewport()->update();
    ScheduleFit();
}

void PointGridView::ShowColumns(int first, int last) {
    if (!model() || model()->rowCount() == 0 || last >= model()->columnCount() || first < 0) return;
    // Width changes reach the scroll bar on a timer of the view; a scroll
    // before it would stop at the old range.
    updateGeometries();
    // scrollTo moves vertically as well, so the current row is used to keep the grid near the
    // user's cell. With no current cell row() is -1, and row 0 is taken.
    const int row = std::max(currentIndex().row(), 0);
    // The order decides who wins: the second scroll may push the last column out again, but leaves
    // the first in view.
    scrollTo(model()->index(row, last), QAbstractItemView::EnsureVisible);
    scrollTo(model()->index(row, first), QAbstractItemView::EnsureVisible);
}

void PointGridView::ScheduleFit() {
    // Gathers a burst of changes into one pass: a hundred dataChanged signals in one event start a
    // single timer. The flag is cleared before fitting, so a change raised during the fit can
    // schedule another.
    if (fitPending_) return;
    fitPending_ = true;
    QTimer::singleShot(0, this, [this] {
        fitPending_ = false;
        FitWideTexts();
    });
}

void PointGridView::FitWideTexts() {
    if (!model_) return;
    const PointGrid& grid = model_->Grid();
    const QFontMetrics fm(font());
    // Every row of a column is written in one format: a sample tells the width.
    const int rows = std::min(grid.RowCount(), 200);
    // Column 0 is left at the grid's width. Row 0 is the header, so at most 199 data rows are
    // measured.
    for (int c = 1; c < grid.ColCount(); ++c) {
        int need = 0;
        for (int r = 1; r < rows; ++r) {
            const std::string_view t = grid.Cell(c, r);
            if (!t.empty())
                need = std::max(need, fm.horizontalAdvance(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()))));
        }
        need += 10;  // the cell's margins
        if (need > header_->sectionSize(c)) header_->resizeSection(c, need);
    }
}

int PointGridView::CurrentGridRow() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

void PointGridView::CommitOpenEditor() {
    if (state() != QAbstractItemView::EditingState) return;
    // indexWidget also returns the open editor of a cell. The commit must come before the close,
    // which gives the editor up; the text then reaches the grid through the model's setData.
    QWidget* editor = indexWidget(currentIndex());
    if (!editor) return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool PointGridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // Inside a cell editor its own keys win (Ctrl+A selects, Ctrl+C copies
    // its text); the window's other command keys still reach the window.
    return QTableView::edit(index, trigger, event);
}

QModelIndex PointGridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // Tab and Shift+Tab go round the X and Y columns of the points only,
    // row after row; the results take no typing.
    const int last = model_ ? model_->LastEditableColumn() : -1;
    const QModelIndex at = currentIndex();
    // With no column limit, or a limit of 0, there is no input range to go round, and Qt's own
    // cell order applies.
    if (last >= 1 && at.isValid() && (action == MoveNext || action == MovePrevious)) {
        int row = at.row(), col = at.column();
        if (action == MoveNext) {
            // With last at 2, Tab from column 2 goes to column 1 of the next row; on the last row
            // it stays in column 2.
            if (++col > last || col < 1) {
                col = 1;
                if (row + 1 < model()->rowCount()) ++row;
                else col = last;
            }
        } else if (--col < 1) {
            // Shift+Tab from column 1 goes to the last input column of the row above; on the top
            // row it stays in column 1.
            col = last;
            if (row > 0) --row;
            else col = 1;
        }
        return model()->index(row, col);
    }
    return QTableView::moveCursor(action, modifiers);
}

void PointGridView::keyPressEvent(QKeyEvent* e) {
    // Ctrl must be the only modifier. The key is accepted even without a current row, so it goes
    // no further.
    if (e->key() == Qt::Key_Delete && e->modifiers() == Qt::ControlModifier) {
        e->accept();
        if (const int row = CurrentGridRow(); row > 0) emit deleteRowRequested(row);
        return;
    }
    // Ctrl+Insert and Shift+Insert are copy and paste.
    if (e->key() == Qt::Key_Insert && !(e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))) {
        e->accept();
        if (const int row = CurrentGridRow(); row > 0) emit insertRowRequested(row);
        return;
    }
    QTableView::keyPressEvent(e);
}

}  // namespace tessaro
