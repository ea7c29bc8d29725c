/*
 * Drives a workbench through edits of its input cells and compares whole states before and after
 * undo and redo: the input columns, the point count and the unsaved mark. The history tests start
 * from a saved two-point job, so a test's first edit is also one step away from the saved state.
 * Later tests look at what ends the history, what caps it and how leaving a job depends on the
 * unsaved mark. The last ones follow text into cells and back, by paste, parse and copy.
 */
#include "model_fixture.h"
#include "model_printers.h"

#include "workbench/model/pasted_block.h"

#include <functional>

namespace tessaro::model_test {
namespace {

using V = std::vector<std::string>;

class UndoTest : public WorkbenchTest {
protected:
    // StartJob comes after the typing, because the tests count on an empty history and a clear
    // unsaved mark from here on.
    UndoTest() {
        wb.New();
        Type(1, "100", "200");
        Type(2, "110", "210");
        wb.StartJob("job.txt");
    }
    // Every row's inputs, for comparing whole states.
    std::vector<V> Inputs() const { return {Col(0), Col(1), Col(2)}; }
};

// Each edit is one step: undo gives the state before it back, redo the one
// after it, and undoing to the saved state clears the unsaved mark.
TEST_F(UndoTest, EveryEditOfTheInputsUndoesAndRedoesAsOneStep) {
    struct Case {
        const char* name;
        std::function<void(Workbench&)> edit;
    };
    // The job has four rows, so four lines pasted at row 2 reach row 5 and the count must grow
    // with them.
    const std::vector<Case> cases = {
        {"cell", [](Workbench& w) { w.EditCell(1, 2, "999"); }},
        {"paste grows the count", [](Workbench& w) { w.PasteBlock(1, 2, {{"1", "2"}, {"3", "4"}, {"5", "6"}, {"7", "8"}}); }},
        {"clear", [](Workbench& w) { w.ClearBlock(0, 1, 2, 2); }},
        {"insert", [](Workbench& w) { w.InsertRowAt(1); }},
        {"delete", [](Workbench& w) { w.DeleteCurrentRow(1); }},
        {"count down", [](Workbench& w) { w.SetSp1(1); }},
        {"count up", [](Workbench& w) { w.SetSp1(9); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew in each round, so that a case that asks finds one Yes whatever the case before
        // it used up.
        prompter.script = {Answer::Yes};
        const auto before = Inputs();
        const int countBefore = wb.Job().Sp1();
        ASSERT_FALSE(wb.Modified());
        c.edit(wb);
        const auto after = Inputs();
        const int countAfter = wb.Job().Sp1();
        // An edit that changed nothing would make the undo checks below pass without proving
        // anything.
        ASSERT_NE(after, before);
        EXPECT_TRUE(wb.Modified());

        wb.Undo();
        EXPECT_EQ(Inputs(), before);
        EXPECT_EQ(wb.Job().Sp1(), countBefore);
        EXPECT_FALSE(wb.Modified());
        // An empty history after a single Undo shows that even an edit of many cells was one step.
        EXPECT_FALSE(wb.History().CanUndo());

        wb.Redo();
        EXPECT_EQ(Inputs(), after);
        EXPECT_EQ(wb.Job().Sp1(), countAfter);
        EXPECT_TRUE(wb.Modified());
        // Returns to the saved state, which the next round asserts at its start.
        wb.Undo();
    }
}

TEST_F(UndoTest, ARefusedQuestionLeavesNoStep) {
    prompter.script = {Answer::Cancel};
    wb.DeleteCurrentRow(1);
    prompter.script = {Answer::Cancel};
    wb.SetSp1(1);  // would drop row 2, which holds a point
    EXPECT_FALSE(wb.History().CanUndo());
    EXPECT_FALSE(wb.Modified());
}

TEST_F(UndoTest, AConversionIsNotUndoneButItsResultsGoWithTheInputs) {
    SetSystems(skUTM, 0, skBessel);
    wb.EditCell(1, 1, "200000");
    wb.Convert();
    // Both rows must have results here, or the empty cell after the undo would prove nothing.
    ASSERT_FALSE(hg().Cell(3, 1).empty());
    ASSERT_FALSE(hg().Cell(3, 2).empty());
    wb.Undo();  // the cell edit, not the conversion
    EXPECT_EQ(hg().Cell(1, 1), "100");
    EXPECT_EQ(hg().Cell(3, 1), "");      // computed from 200000
    EXPECT_FALSE(hg().Cell(3, 2).empty());  // row 2 kept its inputs and results
}

TEST_F(UndoTest, ANewEditDropsWhatCouldBeRedoneAndTheSavedStateIsGone) {
    wb.EditCell(1, 1, "1");
    wb.Undo();
    wb.EditCell(1, 1, "2");
    EXPECT_FALSE(wb.History().CanRedo());
    // The discarded redo step lay after the saved state, so that state can still be reached and
    // the mark clears.
    wb.Undo();
    EXPECT_FALSE(wb.Modified());
    wb.EditCell(1, 1, "3");
    wb.MarkSaved("job.txt");
    wb.Undo();
    EXPECT_TRUE(wb.Modified());  // what is on disk is "3"
}

TEST_F(UndoTest, NewForgetsTheHistoryAndTheJobFile) {
    wb.EditCell(1, 1, "1");
    wb.New();
    EXPECT_FALSE(wb.History().CanUndo());
    EXPECT_FALSE(wb.Modified());
    EXPECT_EQ(wb.Job().JobPath(), "");
}

TEST_F(UndoTest, LeavingAJobWithUnsavedChangesAsks) {
    struct Case {
        Answer answer;
        bool saved;       // what the save does
        bool mayLeave;
        int saves;
    };
    // Yes lets the user leave only if the save succeeds. No leaves without saving and Cancel
    // stays, so in those two cases the save callback does not run.
    for (const Case& c : {Case{Answer::Yes, true, true, 1}, Case{Answer::Yes, false, false, 1},
                          Case{Answer::No, true, true, 0}, Case{Answer::Cancel, true, false, 0}}) {
        wb.EditCell(1, 1, "5");
        int asked = 0, saves = 0;
        EXPECT_EQ(wb.MayLeaveJob([&] { ++asked; return c.answer; }, [&] { ++saves; return c.saved; }), c.mayLeave);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(saves, c.saves);
        // The save callback only counts and never marks the job saved, so this Undo is what
        // restores the saved state for the next round and for the final check.
        wb.Undo();
    }
    int asked = 0;
    // Nothing unsaved: no question.
    EXPECT_TRUE(wb.MayLeaveJob([&] { ++asked; return Answer::Cancel; }, [] { return false; }));
    EXPECT_EQ(asked, 0);
}

TEST_F(UndoTest, ResultsAndSystemsAreNoUnsavedTyping) {
    SetSystems(skUTM, 0, skBessel);
    wb.Convert();
    EXPECT_FALSE(wb.Modified());
}

TEST_F(UndoTest, TheHistoryKeepsItsLastStepsOnly) {
    // The values run from 0 to kLimit + 4 and the five oldest steps are dropped. The oldest step
    // kept is the edit to "5", so undoing everything stops at "4".
    for (int i = 0; i < static_cast<int>(EditHistory::kLimit) + 5; ++i) wb.EditCell(1, 1, std::to_string(i));
    int steps = 0;
    while (wb.History().CanUndo()) {
        wb.Undo();
        ++steps;
    }
    EXPECT_EQ(steps, static_cast<int>(EditHistory::kLimit));
    EXPECT_EQ(hg().Cell(1, 1), "4");
    EXPECT_TRUE(wb.Modified());  // the saved state fell off the history
}

TEST_F(UndoTest, PasteFillsFromTheCellAndDropsColumnsBeyondTheInputs) {
    // The paste starts at column 0, so "99" would land in column 3, past the inputs, and is
    // dropped. The short second line leaves column 2 of row 3 empty, and row 4 is untouched.
    wb.PasteBlock(0, 2, {{"A", "1.5", "2,5", "99"}, {"B", "3"}});
    EXPECT_EQ(Col(0), (V{"1", "A", "B", "4"}));
    EXPECT_EQ(Col(1), (V{"100", "1.5", "3", ""}));
    EXPECT_EQ(Col(2), (V{"200", "2,5", "", ""}));
    EXPECT_EQ(hg().ColCount(), 5);
    EXPECT_EQ(wb.Job().Label4(), kLabelEdited);
    EXPECT_EQ(wb.Job().Sp1(), 4);
}

TEST_F(UndoTest, TypedPointsWithoutANameGoOutNumbered) {
    wb.SetLabel4("Αρχείο Lidra2: a.txt");  // names shown, no numbering
    wb.ClearBlock(0, 1, 0, 4);
    EXPECT_EQ(hg().Cell(0, 1), "");
    wb.EditCell(1, 3, "5");
    EXPECT_EQ(hg().Cell(0, 3), "3");
    // Row 1's name cell is still empty, yet the point gets its row number as its name; a typed
    // name replaces it.
    EXPECT_EQ(wb.Job().PointName(1), "1");
    wb.EditCell(0, 1, "Π1");
    EXPECT_EQ(wb.Job().PointName(1), "Π1");
}

TEST(PastedBlock, SeparatorsLineEndsAndBlankLines) {
    struct Case {
        const char* text;
        CellBlock block;
    };
    // The separator is chosen line by line, and a comma stays inside its cell. A lone \r ends a
    // line just as \n and \r\n do, and blank lines give no row.
    const std::vector<Case> cases = {
        {"1\t2\r\n3\t4\r\n", {{"1", "2"}, {"3", "4"}}},               // a spreadsheet
        {"P1\t\t5\n", {{"P1", "", "5"}}},                               // an empty cell stays a cell
        {"1,5; 2,5\r3;4", {{"1,5", "2,5"}, {"3", "4"}}},               // semicolons, decimal commas
        {"  10.5   20.25\n\n 30 40 \n", {{"10.5", "20.25"}, {"30", "40"}}},  // blanks
        {"P 1\t2 3", {{"P 1", "2 3"}}},                                 // tabs win over blanks
        {"1\t2\n3;4\n5 6", {{"1", "2"}, {"3", "4"}, {"5", "6"}}},       // each line its own
        {"", {}},
        {"\n \n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParsePastedBlock(c.text), c.block);
    }
}

TEST_F(WorkbenchTest, CopiedCellsAreTabSeparatedAndTrimmed) {
    wb.SetSp1(2);
    Type(1, "  1,5 ", "2");
    Type(2, "3", "4");
    EXPECT_EQ(BlockText(hg(), 0, 1, 2, 2), "1\t1,5\t2\n2\t3\t4\n");
    // Copying and parsing give the same cells back: the final newline adds no empty row, and "1,5"
    // stays whole.
    EXPECT_EQ(ParsePastedBlock(BlockText(hg(), 1, 1, 2, 2)), (CellBlock{{"1,5", "2"}, {"3", "4"}}));
}

}  // namespace
}  // namespace tessaro::model_test
