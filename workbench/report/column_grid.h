// The columns that the delimited-text and HTML exports line cells up on:
// every left and right cell edge of the rows becomes a column boundary, so a
// heading over a pair of columns spans exactly the two record columns below.
#pragma once

#include "workbench/report/prepared_report.h"

#include <vector>

namespace tessaro::report {

struct GridCell {
    std::size_t cell = 0;  // index into the row's cells
    int column = 0;        // first grid column it covers
    int span = 1;
};

class ColumnGrid {
public:
    explicit ColumnGrid(const std::vector<const PreparedRow*>& rows);

    int ColumnCount() const { return static_cast<int>(edges_.size()) - 1; }
    double ColumnWidth(int column) const { return edges_[column + 1] - edges_[column]; }

    // The row's cells on the grid, left to right; columns to the right of
    // the row's last cell are not covered.
    std::vector<GridCell> Place(const PreparedRow& row) const;

private:
    int EdgeIndex(double x) const;
    std::vector<double> edges_;  // millimetres from the left margin, ascending, starting at 0
};

}  // namespace tessaro::report
