// A command started from the tool bar, the menu or a key while the user is
// still typing (a cell editor open, a count typed into the box) works on
// what the user typed.
#include "app_fixture.h"

#include "workbench/ui/point_grid_model.h"
#include "workbench/ui/point_grid_view.h"
#include "workbench/ui/prompt_line_edit.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace tessaro::ui_test {
namespace {

class PendingInputTest : public AppTest {
protected:
    // One UTM point near Athens to Bessel, the second coordinate left in an
    // open cell editor.
    QWidget* TypeAPointLeavingTheEditorOpen() {
        ShowMain();
        SystType& ini = wb().Sets().InitialSet;
        SystType& fin = wb().Sets().FinalSet;
        ini.Kind = 1;
        ini.Lo = 0;
        fin.Kind = 2;
        wb().BuildHeadings(ini, fin);
        wb().SetSp1(1);
        wb().HG().SetCell(1, 1, "212000.000");
        PointGridView* view = main().HG;
        view->setFocus();
        view->setCurrentIndex(main().HGModel->index(0, 2));
        QTest::keyClicks(view, QStringLiteral("4"));
        QWidget* editor = QApplication::focusWidget();
        if (!editor || editor == view) return nullptr;
        QTest::keyClicks(editor, QStringLiteral("42000.000"));
        return editor;
    }

    // Four UTM points to Bessel in the grid, the point count box focused and
    // its text selected, ready to be typed over.
    void FourPointsWithTheCountBoxFocused() {
        ShowMain();
        SystType& ini = wb().Sets().InitialSet;
        ini.Kind = 1;
        ini.Lo = 0;
        wb().Sets().FinalSet.Kind = 2;
        for (int r = 1; r <= 4; ++r) {
            wb().HG().SetCell(1, r, "212000.000");
            wb().HG().SetCell(2, r, "442000.000");
        }
        main().Sp1->setFocus();
        main().Sp1->selectAll();
    }

    QToolButton* Button(QAction* a) { return qobject_cast<QToolButton*>(main().ToolBar->widgetForAction(a)); }
};

TEST_F(PendingInputTest, ConvertFromTheToolBarTakesTheCellStillBeingTyped) {
    ASSERT_NE(TypeAPointLeavingTheEditorOpen(), nullptr);
    QTest::mouseClick(Button(main().ConvertAct), Qt::LeftButton);
    EXPECT_EQ(wb().HG().Cell(2, 1), "442000.000");
    EXPECT_EQ(wb().Sets().InitialSet.Count, 1);
    EXPECT_EQ(wb().Sets().InitialSet.Y[1], 442000.0L);
    EXPECT_FALSE(wb().HG().Cell(3, 1).empty());  // converted
    EXPECT_EQ(main().Label4->text(), QStringLiteral("Τροπ/ση στο Αρχείο"));
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(PendingInputTest, ExportByItsKeyTakesTheCellStillBeingTyped) {
    QWidget* editor = TypeAPointLeavingTheEditorOpen();
    ASSERT_NE(editor, nullptr);
    // Ctrl+O reaches the window from inside the editor; the edit is in the
    // grid before the command asks for its file.
    QTest::keyClick(editor, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(wb().HG().Cell(2, 1), "442000.000");
}

TEST_F(PendingInputTest, InsideTheCellEditorItsOwnKeysWin) {
    QWidget* editor = TypeAPointLeavingTheEditorOpen();
    ASSERT_NE(editor, nullptr);
    // Ctrl+A selects the editor's text and Ctrl+C copies it: no import
    // dialog, no conversion; the next digits replace the text.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_TRUE(wb().HG().Cell(3, 1).empty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("442000.000"));
    QTest::keyClicks(editor, QStringLiteral("5"));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Escape);  // cancels the edit
    EXPECT_EQ(wb().HG().Cell(2, 1), "");
    EXPECT_EQ(QApplication::focusWidget(), main().HG);
    // Keys that are no command still edit the cell.
    main().HG->setFocus();
    main().HG->setCurrentIndex(main().HGModel->index(0, 0));
    QTest::keyClicks(main().HG, QStringLiteral("B"));
    QWidget* nameEditor = QApplication::focusWidget();
    ASSERT_NE(nameEditor, main().HG);
    QTest::keyClick(nameEditor, Qt::Key_Home);
    QTest::keyClicks(nameEditor, QStringLiteral("A"));
    QTest::keyClick(nameEditor, Qt::Key_Return);
    QApplication::processEvents();  // the delegate commits on a queued call
    EXPECT_EQ(wb().HG().Cell(0, 1), "AB");
}

TEST_F(PendingInputTest, ConvertTakesAPointCountTypedButNotYetEntered) {
    FourPointsWithTheCountBoxFocused();
    QTest::keyClicks(main().Sp1, QStringLiteral("2"));
    ASSERT_EQ(main().Sp1->text(), QStringLiteral("2"));
    prompter.script = {Answer::Yes};  // rows 3 and 4 hold points: drop them
    QTest::mouseClick(Button(main().ConvertAct), Qt::LeftButton);
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{DropRowsQuestion(3, 4)});
    EXPECT_EQ(wb().Job().Sp1(), 2);
    EXPECT_EQ(wb().HG().RowCount(), 3);
    EXPECT_EQ(wb().Sets().InitialSet.Count, 2);
}

TEST_F(PendingInputTest, CtrlCInThePointCountAndTheTitleBoxConverts) {
    FourPointsWithTheCountBoxFocused();
    QTest::keyClicks(main().Sp1, QStringLiteral("3"));
    prompter.script = {Answer::Yes};  // row 4 holds a point: drop it
    QTest::keyClick(main().Sp1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{DropRowsQuestion(4, 4)});
    EXPECT_EQ(wb().Sets().InitialSet.Count, 3);
    EXPECT_FALSE(wb().HG().Cell(3, 3).empty());

    wb().HG().ClearCells(3, 1, 3);
    main().EditTitlos->setFocus();
    QTest::keyClick(main().EditTitlos, Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(wb().HG().Cell(3, 1).empty());
    EXPECT_EQ(main().EditTitlos->text(), QStringLiteral("Μετατροπή Συστήματος Προβολής"));
}

}  // namespace
}  // namespace tessaro::ui_test
