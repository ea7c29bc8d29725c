// A grid of cell texts with a fixed header row and column groups: the main
// window's point grid and the inverse check's grid are both one of these.
//
// Coordinates are (column, row). Row 0 is the header row (its cells are the
// column titles and cannot be set); rows 1.. hold points. Column 0 holds the
// point number or name; column group g (g = 1, 2, ...) is the pair 2g-1, 2g and
// has a heading band over it. Reading or writing outside the grid is harmless:
// a read gives the empty text, a write is dropped.
//
// Cells of rows or columns dropped by a smaller count come back empty when the
// count grows again, so results of an earlier job never reappear.
#pragma once

#include "workbench/model/compact_text.h"
#include "workbench/model/grid_listener.h"

#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

enum class CellAlign { Left, Right };

class PointGrid {
public:
    static constexpr int kHeaderRowHeight = 63;
    static constexpr int kDataRowHeight = 16;
    static constexpr int kNumberColumnWidth = 40;
    static constexpr int kDefaultColumnWidth = 100;
    static constexpr int kGridTargetColumnWidth = 120;

    PointGrid(int columns, int rows, int numberColumnWidth = kNumberColumnWidth,
              int rowHeight = kDataRowHeight);

    int ColCount() const { return static_cast<int>(columns_.size()); }
    int RowCount() const { return rowCount_; }
    // Number of column groups the columns make up: (ColCount - 1) / 2.
    int GroupCount() const { return (ColCount() - 1) / 2; }

    // New columns get the default width (column 0: the number column width),
    // left alignment, plain empty titles; dropped columns forget everything.
    void SetColCount(int columns);
    // New rows are empty; dropped rows are forgotten.
    void SetRowCount(int rows);

    // The view is good until the grid is next changed: copy it before any
    // write to the grid (a cell, a row, a column, the counts).
    std::string_view Cell(int col, int row) const;
    void SetCell(int col, int row, std::string text);
    // A whole column at once: cell (col, r) takes texts[r] for rows
    // r = 1 .. min(texts.size(), RowCount()) - 1; texts[0] is not used.
    // Rows below the texts keep their cells. One notification.
    void SetColumnCells(int col, std::vector<std::string> texts);
    // The same without a std::string per cell: a column made in place.
    void SetColumnCells(int col, std::vector<CompactText> texts);
    // Empties cells [fromCol, ColCount) of rows [fromRow, toRow].
    void ClearCells(int fromCol, int fromRow, int toRow);
    // Empties the cells of column `col` alone, rows [fromRow, toRow].
    void ClearColumnCells(int col, int fromRow, int toRow);

    // Row r takes the cells of row r + 1 for r = row .. last; the last row goes.
    void RemoveRow(int row);
    // Row r + 1 takes the cells of row r for r = last down to first; row last + 1
    // must exist (its old cells are lost), row first keeps its cells.
    void CopyRowsDown(int first, int last);

    int ColumnWidth(int col) const;
    void SetColumnWidth(int col, int width);
    CellAlign Alignment(int col) const;
    void SetAlignment(int col, CellAlign align);
    bool TitleBold(int col) const;
    void SetTitleBold(int col, bool bold);
    const std::string& ColumnTitle(int col) const;
    void SetColumnTitle(int col, std::string title);

    // Heading band of column group g (1-based): its text, lines split by '\r'.
    const std::string& BandText(int group) const;
    void SetBandText(int group, std::string text);

    int HeaderRowHeight() const { return kHeaderRowHeight; }
    int DataRowHeight() const { return rowHeight_; }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    void AddListener(GridListener* listener);
    void RemoveListener(GridListener* listener);

    // Collects the cell and heading notifications of many writes into one
    // each, sent when the outermost batch ends.
    class Batch {
    public:
        explicit Batch(PointGrid& grid);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PointGrid& grid_;
    };

private:
    // The cells are kept by column: a job of many points fills whole
    // columns at a time, and a column nobody wrote takes no memory.
    struct Column {
        int width = kDefaultColumnWidth;
        CellAlign align = CellAlign::Left;
        bool bold = false;
        std::string title;
        // cells[row]; may be shorter than RowCount: missing cells are empty.
        // cells[0] stays empty (the header row shows the title).
        std::vector<CompactText> cells;
    };

    bool InGrid(int col, int row) const { return col >= 0 && row >= 0 && col < ColCount() && row < RowCount(); }
    // Empties cells [from, to] of a column, giving their memory back.
    static void EmptyCells(std::vector<CompactText>& cells, int from, int to);
    void CellsTouched(int top, int left, int bottom, int right);
    void HeadingsTouched();
    template <typename F> void Notify(F f);

    std::vector<Column> columns_;
    int rowCount_ = 0;
    std::vector<std::string> bands_;
    int numberColumnWidth_;
    int rowHeight_;
    bool visible_ = false;
    std::vector<GridListener*> listeners_;

    int batchDepth_ = 0;
    bool dirty_ = false;
    int dirtyTop_ = 0, dirtyLeft_ = 0, dirtyBottom_ = 0, dirtyRight_ = 0;
    bool headingsDirty_ = false;
};

}  // namespace tessaro
