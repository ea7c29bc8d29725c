/*
 * Drives a PointGrid through its public calls and checks what a reader of the cells and an
 * attached listener then see. Row 0 belongs to the column titles and data starts at row 1, which
 * is why Column skips the first row. Cells are addressed column first, while CellsChanged reports
 * row first, so the two orders meet in the listener tests. RecordingListener flattens the
 * callbacks into one list of strings, so that the order of different kinds of notices can be
 * compared as well as their contents.
 */
#include "workbench/model/point_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaro {
namespace {

// Records what a view would be told, one line per notification.
struct RecordingListener : GridListener {
    std::vector<std::string> events;
    void BeginInsertRows(int f, int l) override { events.push_back("+rows " + std::to_string(f) + ".." + std::to_string(l)); }
    void EndInsertRows() override { events.push_back("+rows end"); }
    void BeginRemoveRows(int f, int l) override { events.push_back("-rows " + std::to_string(f) + ".." + std::to_string(l)); }
    void EndRemoveRows() override { events.push_back("-rows end"); }
    void BeginInsertColumns(int f, int l) override { events.push_back("+cols " + std::to_string(f) + ".." + std::to_string(l)); }
    void EndInsertColumns() override { events.push_back("+cols end"); }
    void BeginRemoveColumns(int f, int l) override { events.push_back("-cols " + std::to_string(f) + ".." + std::to_string(l)); }
    void EndRemoveColumns() override { events.push_back("-cols end"); }
    // Rows come first here: writes to SetCell(1, 4) and SetCell(2, 1) are recorded together as
    // "cells 1,1-4,2", that is rows 1 to 4 and columns 1 to 2.
    void CellsChanged(int t, int l, int b, int r) override {
        events.push_back("cells " + std::to_string(t) + "," + std::to_string(l) + "-" + std::to_string(b) + "," +
                         std::to_string(r));
    }
    void HeadingsChanged() override { events.push_back("headings"); }
};

// The texts are copied into strings, so a result stays valid when the grid is changed afterwards.
// It has RowCount() - 1 entries, with row r at index r - 1.
std::vector<std::string> Column(const PointGrid& g, int col) {
    std::vector<std::string> out;
    for (int r = 1; r < g.RowCount(); ++r) out.emplace_back(g.Cell(col, r));
    return out;
}

TEST(ModelPointGrid, OutsideTheGridIsHarmless) {
    PointGrid g(5, 5);
    g.SetCell(5, 1, "x");
    g.SetCell(1, 5, "x");
    g.SetCell(-1, 1, "x");
    g.SetCell(1, 0, "header");  // the header row is not editable
    EXPECT_EQ(g.Cell(5, 1), "");
    EXPECT_EQ(g.Cell(1, 5), "");
    EXPECT_EQ(g.Cell(-1, -1), "");
    EXPECT_EQ(g.ColumnTitle(1), "");
    g.SetColumnTitle(1, "EAST");
    EXPECT_EQ(g.Cell(1, 0), "EAST");  // row 0 shows the titles
}

TEST(ModelPointGrid, DroppedColumnsComeBackEmptyAtDefaultWidth) {
    PointGrid g(9, 3);
    EXPECT_EQ(g.ColumnWidth(0), PointGrid::kNumberColumnWidth);
    // Column 0 stands alone and the others go in pairs: (9 - 1) / 2 = 4, with columns 7 and 8
    // forming group 4.
    EXPECT_EQ(g.GroupCount(), 4);
    g.SetColumnWidth(7, 120);
    g.SetColumnWidth(3, 120);
    g.SetCell(8, 2, "result");
    g.SetBandText(4, "EΓΣA");
    // Keeps columns 0 to 4, hence two groups. Column 7, cell (8, 2) and band 4 are dropped, while
    // column 3 survives with its width of 120.
    g.SetColCount(5);
    EXPECT_EQ(g.BandText(4), "");
    g.SetColCount(9);
    EXPECT_EQ(g.Cell(8, 2), "");
    EXPECT_EQ(g.BandText(4), "");
    EXPECT_EQ(g.ColumnWidth(7), 100);
    EXPECT_EQ(g.ColumnWidth(3), 120) << "a column that stayed keeps its width";
}

TEST(ModelPointGrid, DroppedRowsComeBackEmpty) {
    PointGrid g(3, 4);
    g.SetCell(1, 3, "a");
    // Row 3 goes here; growing to 5 then adds rows 3 and 4 anew, and the old "a" must not
    // reappear.
    g.SetRowCount(3);
    g.SetRowCount(5);
    EXPECT_EQ(g.Cell(1, 3), "");
}

TEST(ModelPointGrid, RemoveRowMovesTheRowsBelowUp) {
    PointGrid g(3, 5);
    for (int r = 1; r <= 4; ++r) g.SetCell(0, r, std::to_string(r)), g.SetCell(2, r, "y" + std::to_string(r));
    g.RemoveRow(2);
    EXPECT_EQ(g.RowCount(), 4);
    EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"1", "3", "4"}));
    EXPECT_EQ(Column(g, 2), (std::vector<std::string>{"y1", "y3", "y4"}));
    g.RemoveRow(0);  // the header row never goes
    // After the removal the last row is 3, so 4 is just past the end and must change nothing.
    g.RemoveRow(4);
    EXPECT_EQ(g.RowCount(), 4);
}

TEST(ModelPointGrid, CopyRowsDownDuplicatesTheFirstRow) {
    PointGrid g(3, 6);
    for (int r = 1; r <= 4; ++r) g.SetCell(1, r, "x" + std::to_string(r));
    g.SetCell(1, 5, "lost");
    // Rows 2 to 4 move to 3 to 5 and row 2 keeps its text. The row count stays 6, so the old text
    // of row 5 is overwritten rather than pushed further down.
    g.CopyRowsDown(2, 4);
    EXPECT_EQ(Column(g, 1), (std::vector<std::string>{"x1", "x2", "x2", "x3", "x4"}));
}

TEST(ModelPointGrid, ClearCellsEmptiesFromAColumnOn) {
    PointGrid g(5, 4);
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c < 5; ++c) g.SetCell(c, r, "v");
    // Clears columns 3 and 4 from row 2 on; the end row 99 is cut to the last row, 3.
    g.ClearCells(3, 2, 99);
    EXPECT_EQ(g.Cell(2, 2), "v");
    EXPECT_EQ(g.Cell(3, 2), "");
    EXPECT_EQ(g.Cell(4, 3), "");
    EXPECT_EQ(g.Cell(4, 1), "v");
}

TEST(ModelPointGrid, WholeColumnsOfShortAndLongTextsGoInEitherWay) {
    // Long texts (a typed name, an imported note) live apart from the short
    // ones; both must follow the rows they belong to.
    const std::string longName(40, 'N');
    // The index in this list is the row number, so entry 0 falls on the title row and is skipped.
    // The blanks around the number must survive unchanged.
    const std::vector<std::string> texts{"ignored", "1", std::string(23, 'x'), longName, "  485032.071 ", "beyond"};
    for (const bool compact : {false, true}) {
        SCOPED_TRACE(compact ? "compact texts" : "std::string texts");
        PointGrid g(3, 6);
        g.SetCell(1, 5, "kept below");
        // Written over a longer column: the rows below the texts keep theirs.
        std::vector<std::string> head(texts.begin(), texts.begin() + 5);
        if (compact) {
            std::vector<CompactText> cells(head.begin(), head.end());
            g.SetColumnCells(1, std::move(cells));
        } else {
            g.SetColumnCells(1, head);
        }
        EXPECT_EQ(g.Cell(1, 0), "");  // the title, not texts[0]
        EXPECT_EQ(Column(g, 1), (std::vector<std::string>{"1", texts[2], longName, texts[4], "kept below"}));

        // More texts than rows: the extra ones are dropped.
        PointGrid h(3, 4);
        if (compact) {
            // With six rows, g takes entries 1 to 5 including "beyond"; h has rows 1 to 3 and
            // loses the last two entries.
            g.SetColumnCells(2, std::vector<CompactText>(texts.begin(), texts.end()));
            h.SetColumnCells(2, std::vector<CompactText>(texts.begin(), texts.end()));
        } else {
            g.SetColumnCells(2, texts);
            h.SetColumnCells(2, texts);
        }
        EXPECT_EQ(Column(h, 2), (std::vector<std::string>{"1", texts[2], longName}));

        // Row 3 goes to 4 and row 4 to 5, which overwrites "kept below" in column 1 and "beyond"
        // in column 2. The long text now stands in two rows, and both copies must move up when row
        // 1 is removed.
        g.CopyRowsDown(3, 4);
        EXPECT_EQ(Column(g, 1), (std::vector<std::string>{"1", texts[2], longName, longName, texts[4]}));
        g.RemoveRow(1);
        EXPECT_EQ(Column(g, 1), (std::vector<std::string>{texts[2], longName, longName, texts[4]}));
        EXPECT_EQ(Column(g, 2), (std::vector<std::string>{texts[2], longName, longName, texts[4]}));
        g.SetCell(1, 2, "short again");
        g.ClearColumnCells(1, 3, 3);
        EXPECT_EQ(Column(g, 1), (std::vector<std::string>{texts[2], "short again", "", texts[4]}));
    }
}

TEST(ModelPointGrid, ListenersHearPairedStructuralChangesAndOneBatchedCellChange) {
    PointGrid g(5, 3);
    RecordingListener rec;
    g.AddListener(&rec);
    g.SetRowCount(5);
    g.SetColCount(3);
    {
        // The batch ends with its scope, and only then is the cell change told, as one rectangle
        // around both writes. That is why it comes after both heading notices in the expected
        // list, though the cells were written before the title.
        PointGrid::Batch batch(g);
        g.SetCell(1, 4, "a");
        g.SetCell(2, 1, "b");
        g.SetColumnTitle(1, "X");
        g.SetColumnWidth(1, 120);
    }
    g.RemoveRow(2);
    g.SetCell(0, 1, "1");
    g.RemoveListener(&rec);
    g.SetCell(0, 2, "2");
    EXPECT_EQ(rec.events, (std::vector<std::string>{"+rows 3..4", "+rows end", "-cols 3..4", "-cols end", "headings",
                                                    "headings", "cells 1,1-4,2", "-rows 2..2", "-rows end",
                                                    "cells 1,0-1,0"}));
}

TEST(ModelPointGrid, BatchClampsToRowsThatAreStillThere) {
    PointGrid g(3, 10);
    RecordingListener rec;
    g.AddListener(&rec);
    {
        PointGrid::Batch batch(g);
        g.SetCell(1, 2, "a");
        g.SetCell(1, 9, "b");
        // The row removal is told at once, inside the batch. The pending rectangle covered rows 2
        // to 9 and is cut to 2 to 3, so a view is never pointed at rows it was told are gone.
        g.SetRowCount(4);
    }
    EXPECT_EQ(rec.events, (std::vector<std::string>{"-rows 4..9", "-rows end", "cells 2,1-3,1"}));
}

}  // namespace
}  // namespace tessaro
