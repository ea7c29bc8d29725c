/*
 * Merges the cell edges of the given rows into one ascending list of column boundaries, then finds
 * a cell's first column and span by looking up its own left and right edges in that list.
 */
#include "workbench/report/column_grid.h"

#include <algorithm>
#include <cmath>

namespace tessaro::report {
namespace {

// Edges closer than this are one edge (widths summed in different orders).
constexpr double kEdgeTolerance = 0.01;

}  // namespace

ColumnGrid::ColumnGrid(const std::vector<const PreparedRow*>& rows) {
    std::vector<double> edges{0};
    for (const PreparedRow* row : rows) {
        double x = 0;
        for (const CellTemplate& cell : row->row->cells) {
            x += cell.width;
            edges.push_back(x);
        }
    }
    std::sort(edges.begin(), edges.end());
    for (double e : edges) {
        // Each edge is measured against the last one kept: 0, 20, 20.004, 50 gives 0, 20, 50.
        if (edges_.empty() || e - edges_.back() > kEdgeTolerance) edges_.push_back(e);
    }
    if (edges_.size() < 2) edges_.push_back(0);  // no cells at all: one empty column
}

int ColumnGrid::EdgeIndex(double x) const {
    // The kept edge is the lowest of its cluster, so the search starts one tolerance back: 20.004
    // looks from 19.994 and lands on 20.
    auto it = std::lower_bound(edges_.begin(), edges_.end(), x - kEdgeTolerance);
    return static_cast<int>(it - edges_.begin());
}

std::vector<GridCell> ColumnGrid::Place(const PreparedRow& row) const {
    std::vector<GridCell> placed;
    double x = 0;
    for (std::size_t i = 0; i < row.row->cells.size(); ++i) {
        const int first = EdgeIndex(x);
        x += row.row->cells[i].width;
        const int last = EdgeIndex(x);
        // A cell without width still gets a span of 1.
        placed.push_back({i, first, std::max(1, last - first)});
    }
    return placed;
}

}  // namespace tessaro::report
