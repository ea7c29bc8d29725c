#include "workbench/model/point_grid.h"

#include <algorithm>
#include <utility>

namespace tessaro {

namespace {
const std::string kEmpty;
}

PointGrid::PointGrid(int columns, int rows, int numberColumnWidth, int rowHeight)
    : numberColumnWidth_(numberColumnWidth), rowHeight_(rowHeight) {
    SetColCount(columns);
    SetRowCount(rows);
}

template <typename F>
void PointGrid::Notify(F f) {
    // A listener may detach itself while being told; walk a copy.
    const auto listeners = listeners_;
    for (GridListener* l : listeners) f(*l);
}

void PointGrid::SetColCount(int columns) {
    columns = std::max(columns, 1);
    const int old = ColCount();
    if (columns == old) return;
    if (columns > old) {
        Notify([&](GridListener& l) { l.BeginInsertColumns(old, columns - 1); });
        for (int c = old; c < columns; ++c) {
            Column col;
            col.width = c == 0 ? numberColumnWidth_ : kDefaultColumnWidth;
            columns_.push_back(std::move(col));
        }
        bands_.resize(static_cast<std::size_t>(GroupCount()));
        Notify([](GridListener& l) { l.EndInsertColumns(); });
    } else {
        Notify([&](GridListener& l) { l.BeginRemoveColumns(columns, old - 1); });
        columns_.resize(static_cast<std::size_t>(columns));
        for (Row& r : rows_)
            if (static_cast<int>(r.size()) > columns) r.resize(static_cast<std::size_t>(columns));
        bands_.resize(static_cast<std::size_t>(GroupCount()));
        Notify([](GridListener& l) { l.EndRemoveColumns(); });
    }
    HeadingsTouched();
}

void PointGrid::SetRowCount(int rows) {
    rows = std::max(rows, 1);
    const int old = RowCount();
    if (rows == old) return;
    if (rows > old) {
        Notify([&](GridListener& l) { l.BeginInsertRows(old, rows - 1); });
        rows_.resize(static_cast<std::size_t>(rows));
        Notify([](GridListener& l) { l.EndInsertRows(); });
    } else {
        Notify([&](GridListener& l) { l.BeginRemoveRows(rows, old - 1); });
        rows_.resize(static_cast<std::size_t>(rows));
        Notify([](GridListener& l) { l.EndRemoveRows(); });
    }
}

const std::string& PointGrid::Cell(int col, int row) const {
    if (!InGrid(col, row)) return kEmpty;
    if (row == 0) return columns_[static_cast<std::size_t>(col)].title;
    const Row& r = rows_[static_cast<std::size_t>(row)];
    return col < static_cast<int>(r.size()) ? r[static_cast<std::size_t>(col)] : kEmpty;
}

void PointGrid::SetCell(int col, int row, std::string text) {
    if (row == 0 || !InGrid(col, row)) return;
    Row& r = rows_[static_cast<std::size_t>(row)];
    if (col >= static_cast<int>(r.size())) {
        if (text.empty()) return;
        // Rows fill left to right: one allocation for the whole row.
        r.resize(static_cast<std::size_t>(ColCount()));
    }
    r[static_cast<std::size_t>(col)] = std::move(text);
    CellsTouched(row, col, row, col);
}

void PointGrid::ClearCells(int fromCol, int fromRow, int toRow) {
    fromCol = std::max(fromCol, 0);
    fromRow = std::max(fromRow, 1);
    toRow = std::min(toRow, RowCount() - 1);
    if (fromCol >= ColCount() || fromRow > toRow) return;
    for (int row = fromRow; row <= toRow; ++row) {
        Row& r = rows_[static_cast<std::size_t>(row)];
        if (static_cast<int>(r.size()) > fromCol) r.resize(static_cast<std::size_t>(fromCol));
    }
    CellsTouched(fromRow, fromCol, toRow, ColCount() - 1);
}

void PointGrid::RemoveRow(int row) {
    if (row < 1 || row >= RowCount()) return;
    Notify([&](GridListener& l) { l.BeginRemoveRows(row, row); });
    rows_.erase(rows_.begin() + row);
    Notify([](GridListener& l) { l.EndRemoveRows(); });
}

void PointGrid::CopyRowsDown(int first, int last) {
    first = std::max(first, 1);
    last = std::min(last, RowCount() - 2);
    if (first > last) return;
    // Dropping row last + 1 and duplicating row first gives the same cells as
    // copying every row one down, without touching each cell.
    rows_.erase(rows_.begin() + last + 1);
    Row copy = rows_[static_cast<std::size_t>(first)];
    rows_.insert(rows_.begin() + first, std::move(copy));
    CellsTouched(first, 0, last + 1, ColCount() - 1);
}

int PointGrid::ColumnWidth(int col) const {
    return col >= 0 && col < ColCount() ? columns_[static_cast<std::size_t>(col)].width : 0;
}

void PointGrid::SetColumnWidth(int col, int width) {
    if (col < 0 || col >= ColCount()) return;
    columns_[static_cast<std::size_t>(col)].width = width;
    HeadingsTouched();
}

CellAlign PointGrid::Alignment(int col) const {
    return col >= 0 && col < ColCount() ? columns_[static_cast<std::size_t>(col)].align : CellAlign::Left;
}

void PointGrid::SetAlignment(int col, CellAlign align) {
    if (col < 0 || col >= ColCount()) return;
    columns_[static_cast<std::size_t>(col)].align = align;
    HeadingsTouched();
}

bool PointGrid::TitleBold(int col) const {
    return col >= 0 && col < ColCount() && columns_[static_cast<std::size_t>(col)].bold;
}

void PointGrid::SetTitleBold(int col, bool bold) {
    if (col < 0 || col >= ColCount()) return;
    columns_[static_cast<std::size_t>(col)].bold = bold;
    HeadingsTouched();
}

const std::string& PointGrid::ColumnTitle(int col) const {
    return col >= 0 && col < ColCount() ? columns_[static_cast<std::size_t>(col)].title : kEmpty;
}

void PointGrid::SetColumnTitle(int col, std::string title) {
    if (col < 0 || col >= ColCount()) return;
    columns_[static_cast<std::size_t>(col)].title = std::move(title);
    HeadingsTouched();
}

const std::string& PointGrid::BandText(int group) const {
    return group >= 1 && group <= static_cast<int>(bands_.size()) ? bands_[static_cast<std::size_t>(group - 1)]
                                                                  : kEmpty;
}

void PointGrid::SetBandText(int group, std::string text) {
    if (group < 1 || group > static_cast<int>(bands_.size())) return;
    bands_[static_cast<std::size_t>(group - 1)] = std::move(text);
    HeadingsTouched();
}

void PointGrid::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    HeadingsTouched();
}

void PointGrid::AddListener(GridListener* listener) {
    if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void PointGrid::RemoveListener(GridListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void PointGrid::CellsTouched(int top, int left, int bottom, int right) {
    if (batchDepth_ == 0) {
        Notify([&](GridListener& l) { l.CellsChanged(top, left, bottom, right); });
        return;
    }
    if (!dirty_) {
        dirty_ = true;
        dirtyTop_ = top, dirtyLeft_ = left, dirtyBottom_ = bottom, dirtyRight_ = right;
        return;
    }
    dirtyTop_ = std::min(dirtyTop_, top);
    dirtyLeft_ = std::min(dirtyLeft_, left);
    dirtyBottom_ = std::max(dirtyBottom_, bottom);
    dirtyRight_ = std::max(dirtyRight_, right);
}

void PointGrid::HeadingsTouched() {
    if (batchDepth_ == 0) {
        Notify([](GridListener& l) { l.HeadingsChanged(); });
        return;
    }
    headingsDirty_ = true;
}

PointGrid::Batch::Batch(PointGrid& grid) : grid_(grid) { ++grid_.batchDepth_; }

PointGrid::Batch::~Batch() {
    if (--grid_.batchDepth_ > 0) return;
    if (grid_.headingsDirty_) {
        grid_.headingsDirty_ = false;
        grid_.Notify([](GridListener& l) { l.HeadingsChanged(); });
    }
    if (grid_.dirty_) {
        grid_.dirty_ = false;
        // Rows or columns may have gone while the batch was open.
        const int bottom = std::min(grid_.dirtyBottom_, grid_.RowCount() - 1);
        const int right = std::min(grid_.dirtyRight_, grid_.ColCount() - 1);
        if (grid_.dirtyTop_ <= bottom && grid_.dirtyLeft_ <= right) {
            const int top = grid_.dirtyTop_, left = grid_.dirtyLeft_;
            grid_.Notify([&](GridListener& l) { l.CellsChanged(top, left, bottom, right); });
        }
    }
}

}  // namespace tessaro
