/*
 * Checks that rows with different cell widths are fitted onto one shared set of columns. The grid
 * is built from all rows of a prepared one-record report, so the edges of heading, record and
 * narrow rows all become column boundaries. Each row is then placed, and its cells are compared as
 * pairs of first column and span.
 */
#include "workbench/report/column_grid.h"

#include "fake_job.h"
#include "layout_helpers.h"

#include <gtest/gtest.h>

namespace tessaro::report {
namespace {

TEST(ColumnGrid, HeadingsSpanTheColumnsBelowThem) {
    auto layout = testing::TemplateFrom(QStringLiteral(
        "band header\n"
        "row\n cell 20 \"\"\n cell 80 \"a\"\n cell 80 \"b\"\n"
        "band record\n"
        "row\n cell 20 \"\"\n cell 40 \"\"\n cell 40 \"\"\n cell 40 \"\"\n cell 40 \"\"\n"
        "row\n cell 30 \"narrow row\"\n"));
    testing::FakeJob job = testing::FakeJob::TwoGroups(1);
    const PreparedReport report = PrepareReport(layout, job, job);
    std::vector<const PreparedRow*> rows;
    for (const PreparedRow& row : report.rows) rows.push_back(&row);

    const ColumnGrid grid(rows);
    // Edges 0, 20, 30, 60, 100, 140, 180.
    ASSERT_EQ(grid.ColumnCount(), 6);
    EXPECT_DOUBLE_EQ(grid.ColumnWidth(1), 10);

    auto spans = [&](const PreparedRow& row) {
        std::vector<std::pair<int, int>> out;
        for (const GridCell& c : grid.Place(row)) out.emplace_back(c.column, c.span);
        return out;
    };
    using Spans = std::vector<std::pair<int, int>>;
    // The 80 mm heading from 20 to 100 crosses the edges at 30 and 60, so it starts at column 1
    // and spans three.
    EXPECT_EQ(spans(*rows[0]), (Spans{{0, 1}, {1, 3}, {4, 2}}));
    EXPECT_EQ(spans(*rows[1]), (Spans{{0, 1}, {1, 2}, {3, 1}, {4, 1}, {5, 1}}));
    EXPECT_EQ(spans(*rows[2]), (Spans{{0, 2}}));
}

}  // namespace
}  // namespace tessaro::report
