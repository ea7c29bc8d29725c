/*
 * Holds the texts and headings of a grid column by column and tells the attached listeners what
 * changed. Writers check or clamp their coordinates, alter the column, then report through
 * CellsTouched or HeadingsTouched, which send at once or, while a Batch is open, collect until the
 * outermost one ends. Changes of the row and column counts go straight to the listeners as a begin
 * and end pair, even inside a batch. A column's cell vector may be shorter than the row count but
 * not longer, and reading, growing and cutting all lean on that.
 */
#include "workbench/model/point_grid.h"

#include <algorithm>
#include <utility>

namespace tessaro {

namespace {
// Getters that return a reference need a string that outlives the call when the index is out of
// range.
const std::string kEmpty;
}

PointGrid::PointGrid(int columns, int rows, int numberColumnWidth, int rowHeight)
    : numberColumnWidth_(numberColumnWidth), rowHeight_(rowHeight) {
    // Both counts start at zero, so these calls take the growing branches. Counts below 1 become
    // 1, so column 0 and the header row exist from the start.
    SetColCount(columns);
    SetRowCount(rows);
}

template <typename F>
void PointGrid::Notify(F f) {
    // A listener may detach itself while being told; walk a copy.
    const auto listeners = listeners_;
    for (GridListener* l : listeners) f(*l);
}

// Listeners hear of the range before the columns change and again once columns_ and bands_ agree.
// Growing from 3 to 5 columns announces 3 to 4 and takes the bands from (3 - 1) / 2 = 1 to 2.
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
        // A group that loses one of its two columns loses its band too: 5 columns cut to 4 leave
        // (4 - 1) / 2 = 1 band.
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
        rowCount_ = rows;  // the new cells are missing, so empty
        Notify([](GridListener& l) { l.EndInsertRows(); });
    } else {
        Notify([&](GridListener& l) { l.BeginRemoveRows(rows, old - 1); });
        rowCount_ = rows;
        for (Column& c : columns_) {
            // old - 1 reaches the end of even the longest column, so EmptyCells cuts the tail off
            // instead of clearing it in place; rows added later therefore read as empty. With 800
            // cells left, the test below allows room for 800 + 100 + 64 = 964.
            EmptyCells(c.cells, rows, old - 1);
            // A file read into a grid grown in steps leaves room for rows it
            // never had.
            if (c.cells.capacity() > c.cells.size() + c.cells.size() / 8 + 64) c.cells.shrink_to_fit();
        }
        Notify([](GridListener& l) { l.EndRemoveRows(); });
    }
}

std::string_view PointGrid::Cell(int col, int row) const {
    if (!InGrid(col, row)) return {};
    const Column& c = columns_[static_cast<std::size_t>(col)];
    if (row == 0) return c.title;
    // A row inside the grid but past the column's stored cells reads as empty.
    return row < static_cast<int>(c.cells.size()) ? c.cells[static_cast<std::size_t>(row)].View() : std::string_view();
}

void PointGrid::SetCell(int col, int row, std::string text) {
    if (row == 0 || !InGrid(col, row)) return;
    std::vector<CompactText>& cells = columns_[static_cast<std::size_t>(col)].cells;
    const auto at = static_cast<std::size_t>(row);
    if (at >= cells.size()) {
        // A missing cell already reads as empty, so storing nothing needs neither memory nor a
        // notification.
        if (text.empty()) return;
        // Columns fill top to bottom: the room doubles, up to the row count,
        // so a filled column ends with no room to spare.
        if (at >= cells.capacity())
            cells.reserve(std::max(at + 1, std::min(static_cast<std::size_t>(rowCount_), 2 * cells.capacity())));
        // Rows skipped between the old end and this one become empty cells.
        cells.resize(at + 1);
    }
    cells[at].Assign(text);
    CellsTouched(row, col, row, col);
}

void PointGrid::SetColumnCells(int col, std::vector<std::string> texts) {
    if (col < 0 || col >= ColCount()) return;
    const std::size_t n = std::min(texts.size(), static_cast<std::size_t>(rowCount_));
    // Entry 0 belongs to the header row, so fewer than two entries hold no point cell.
    if (n < 2) return;
    std::vector<CompactText> cells(n);
    for (std::size_t r = 1; r < n; ++r) {
        cells[r].Assign(texts[r]);
        std::string().swap(texts[r]);  // the two copies never all live at once
    }
    SetColumnCells(col, std::move(cells));
}

void PointGrid::SetColumnCells(int col, std::vector<CompactText> texts) {
    if (col < 0 || col >= ColCount()) return;
    if (texts.size() > static_cast<std::size_t>(rowCount_)) texts.resize(static_cast<std::size_t>(rowCount_));
    if (texts.size() < 2) return;
    std::vector<CompactText>& cells = columns_[static_cast<std::size_t>(col)].cells;
    const int last = static_cast<int>(texts.size()) - 1;
    // The swap below would carry this entry into the header slot, which must stay empty.
    texts[0].Clear();
    // Swapping is right only when no old cell lies below the new texts. With 10 old entries and 4
    // new ones, rows 1 to 3 are replaced one by one and rows 4 to 9 stay.
    if (texts.size() >= cells.size()) {
        cells.swap(texts);  // the old cells go with `texts`
    } else {
        for (std::size_t r = 1; r < texts.size(); ++r) cells[r] = std::move(texts[r]);
    }
    CellsTouched(1, col, last, col);
}

void PointGrid::ClearCells(int fromCol, int fromRow, int toRow) {
    fromCol = std::max(fromCol, 0);
    fromRow = std::max(fromRow, 1);
    toRow = std::min(toRow, RowCount() - 1);
    if (fromCol >= ColCount() || fromRow > toRow) return;
    for (std::size_t c = static_cast<std::size_t>(fromCol); c < columns_.size(); ++c)
        EmptyCells(columns_[c].cells, fromRow, toRow);
    CellsTouched(fromRow, fromCol, toRow, ColCount() - 1);
}

void PointGrid::ClearColumnCells(int col, int fromRow, int toRow) {
    fromRow = std::max(fromRow, 1);
    toRow = std::min(toRow, RowCount() - 1);
    if (col < 0 || col >= ColCount() || fromRow > toRow) return;
    EmptyCells(columns_[static_cast<std::size_t>(col)].cells, fromRow, toRow);
    CellsTouched(fromRow, col, toRow, col);
}

void PointGrid::RemoveRow(int row) {
    if (row < 1 || row >= RowCount()) return;
    Notify([&](GridListener& l) { l.BeginRemoveRows(row, row); });
    for (Column& c : columns_)
        if (row < static_cast<int>(c.cells.size())) c.cells.erase(c.cells.begin() + row);
    --rowCount_;
    Notify([](GridListener& l) { l.EndRemoveRows(); });
}

// With A, B, C in rows 2 to 4, first = 2 and last = 3 drop C and double A, giving A, A, B. Erasing
// before inserting leaves the rows below last + 1 where they were. The clamp to RowCount() - 2
// makes sure row last + 1 exists, so a column that only gains a cell still fits the row count.
void PointGrid::CopyRowsDown(int first, int last) {
    first = std::max(first, 1);
    last = std::min(last, RowCount() - 2);
    if (first > last) return;
    // Dropping row last + 1 and duplicating row first gives the same cells as
    // copying every row one down, without touching each cell.
    for (Column& c : columns_) {
        std::vector<CompactText>& cells = c.cells;
        if (last + 1 < static_cast<int>(cells.size())) cells.erase(cells.begin() + last + 1);
        // A column that ends above `first` is empty from there on either way.
        if (first < static_cast<int>(cells.size())) {
            CompactText copy = cells[static_cast<std::size_t>(first)];
            cells.insert(cells.begin() + first, std::move(copy));
        }
    }
    CellsTouched(first, 0, last + 1, ColCount() - 1);
}

// Callers pass from >= 1, which keeps the header slot. A range ending before the last stored cell
// is cleared in place, because the cells after it must keep their rows.
void PointGrid::EmptyCells(std::vector<CompactText>& cells, int from, int to) {
    const int size = static_cast<int>(cells.size());
    if (from >= size || from > to) return;
    if (to < size - 1) {
        for (int r = from; r <= to; ++r) cells[static_cast<std::size_t>(r)].Clear();
        return;
    }
    // The column's end goes: its room goes with it when most of it is free.
    cells.resize(static_cast<std::size_t>(from));
    // With 100 cells left, room for more than 264 is given up; the fixed 64 spares short columns
    // the reallocation.
    if (cells.capacity() > 2 * cells.size() + 64) cells.shrink_to_fit();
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
    // Visibility has no notification of its own and travels with the headings one, sent only on a
    // real change.
    if (visible_ == visible) return;
    visible_ = visible;
    HeadingsTouched();
}

// Null and repeated pointers are ignored, so a listener is told once per change. Only the pointer
// is kept: a listener must be removed before it is destroyed.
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
        // The first rectangle of a batch is copied, not merged, since the fields still hold the
        // bounds of an earlier batch.
        dirtyTop_ = top, dirtyLeft_ = left, dirtyBottom_ = bottom, dirtyRight_ = right;
        return;
    }
    // The result is one enclosing rectangle: cells (1, 2) and (3, 5) as column and row give
    // columns 1 to 3, rows 2 to 5, including cells nobody wrote.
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
        // Cleared before the call, so that a listener opening its own Batch does not send the same
        // notice again.
        grid_.headingsDirty_ = false;
        grid_.Notify([](GridListener& l) { l.HeadingsChanged(); });
    }
    if (grid_.dirty_) {
        grid_.dirty_ = false;
        // Rows or columns may have gone while the batch was open.
        const int bottom = std::min(grid_.dirtyBottom_, grid_.RowCount() - 1);
        const int right = std::min(grid_.dirtyRight_, grid_.ColCount() - 1);
        // If rows 8 to 9 were touched and only 5 rows remain, bottom is 4 and nothing is sent.
        if (grid_.dirtyTop_ <= bottom && grid_.dirtyLeft_ <= right) {
            // Local copies, because a listener that writes in a batch of its own changes the dirty
            // fields while others are still being told.
            const int top = grid_.dirtyTop_, left = grid_.dirtyLeft_;
            grid_.Notify([&](GridListener& l) { l.CellsChanged(top, left, bottom, right); });
        }
    }
}

}  // namespace tessaro
