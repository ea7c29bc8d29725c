// A day's work in the main window: the job saved and opened again, the
// question before unsaved typing is lost, undo, and cells exchanged with
// other programs through the clipboard.
#include "app_fixture.h"

#include "workbench/ui/point_grid_model.h"
#include "workbench/ui/point_grid_view.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>
#include <QSpinBox>
#include <QTest>
#include <QWindow>

namespace tessaro::ui_test {
namespace {

// The helpers take the column first and count rows from 1, as the workbench grid does, with column
// 0 for the point's number or name. The Qt model takes the row first, from 0, so Focus(2, 1)
// selects index(0, 2).
class JobTest : public AppTest {
protected:
    // UTM to Bessel, two rows, the grid focused on the first X.
    void StartTyping() {
        // The order matters: the grid stays hidden until headings are built, so BuildHeadings must
        // run before Focus can put the keyboard on a cell. After StartJob the tests find an
        // untitled job with nothing to undo.
        ShowMain();
        main().NewAct->trigger();
        SystType& ini = wb().Sets().InitialSet;
        ini.Kind = 1;
        ini.Lo = 0;
        wb().Sets().FinalSet.Kind = 2;
        wb().BuildHeadings(ini, wb().Sets().FinalSet);
        main().Sp1->setValue(2);
        wb().StartJob(std::string());
        Focus(1, 1);
    }
    void Focus(int col, int row) {
        main().HG->setFocus();
        main().HG->setCurrentIndex(main().HGModel->index(row - 1, col));
    }
    // Types a cell as the user does: the first key opens the editor, Enter commits.
    void TypeCell(int col, int row, const QString& text) {
        // The first key goes to the grid, which opens an editor that takes the focus; the rest
        // must go to that editor. For a one-character text mid(1) is empty and only Enter follows.
        // The text must not be empty, or no editor opens.
        Focus(col, row);
        QTest::keyClicks(main().HG, text.left(1));
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, main().HG);
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
    }
    std::string Cell(int c, int r) { return std::string(wb().HG().Cell(c, r)); }
    int questions = 0;
    // Fixes the reply to the unsaved-work question and counts how often it is asked. The count is
    // not reset when the reply changes, so later checks give running totals. The type is qualified
    // because inside the class the plain name means this method.
    void Answer(tessaro::Answer a) {
        app->SetUnsavedQuestion([this, a] {
            ++questions;
            return a;
        });
    }
};

TEST_F(JobTest, SavedJobOpensAgainAndTheTitleFollowsTheUnsavedState) {
    StartTyping();
    EXPECT_EQ(main().windowTitle(), QStringLiteral(" Korvel (Μετατροπέας Συντεταγμένων)"));
    TypeCell(1, 1, QStringLiteral("212000.5"));
    TypeCell(2, 1, QStringLiteral("4420000"));
    EXPECT_TRUE(main().windowTitle().startsWith(QStringLiteral("Χωρίς όνομα* -")));

    const QString path = folder.filePath(QStringLiteral("job.txt"));
    dialogs.answers = {path};
    // The path put in dialogs.answers is what the save dialog returns, and dialogs.asked records
    // each dialog that was opened.
    QTest::keyClick(main().windowHandle(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, QStringLiteral("Αποθήκευση Σημείων"));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(main().windowTitle(), QStringLiteral("job.txt - Korvel (Μετατροπέας Συντεταγμένων)"));

    // Ctrl+S stays the Lidra2 import; Ctrl+A opens the saved job again.
    Answer(tessaro::Answer::Cancel);
    // Cancel is a trap here: the job has just been saved, so neither step should ask, and a
    // question would raise the count and stop the opening.
    wb().New();
    dialogs.answers = {path};
    QTest::keyClick(main().windowHandle(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(wb().Job().Sp1(), 1);
    // Opening formats the coordinates with thousands separators, three decimals and a trailing
    // space, so the typed 212000.5 comes back as 212,000.500. Typed cells keep their text as
    // entered.
    EXPECT_EQ(Cell(1, 1), "212,000.500 ");
    EXPECT_EQ(Cell(2, 1), "4,420,000.000 ");
    EXPECT_EQ(wb().Sets().InitialSet.Kind, 1);
    EXPECT_EQ(wb().Sets().FinalSet.Kind, 2);
    EXPECT_EQ(main().windowTitle(), QStringLiteral("job.txt - Korvel (Μετατροπέας Συντεταγμένων)"));
    // Saved again without a dialog, to the job's file.
    TypeCell(1, 1, QStringLiteral("1"));
    main().SaveJobAct->trigger();
    // One dialog for the first save and one for the opening; a third would mean the save had asked
    // for a name again.
    EXPECT_EQ(dialogs.asked.size(), 2u);
    EXPECT_FALSE(wb().Modified());
}

TEST_F(JobTest, UnsavedTypingIsAskedForBeforeCloseNewAndImports) {
    StartTyping();
    TypeCell(1, 1, QStringLiteral("5"));

    // Cancel keeps everything: a close from the window system, New, Open.
    Answer(tessaro::Answer::Cancel);
    main().windowHandle()->close();
    QApplication::processEvents();
    EXPECT_TRUE(main().isVisible());
    QTest::keyClick(main().windowHandle(), Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(main().windowHandle(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(main().windowHandle(), Qt::Key_S, Qt::ControlModifier);
    // One question each for the close, Ctrl+N, Ctrl+A and Ctrl+S. No file dialog was opened,
    // because the question comes before the choice of a file.
    EXPECT_EQ(questions, 4);
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(Cell(1, 1), "5");

    // Save, then the command goes on.
    Answer(tessaro::Answer::Yes);
    // The job has no file yet, so answering Yes needs a name from the save dialog before New can
    // clear the grid.
    dialogs.answers = {folder.filePath(QStringLiteral("kept.txt"))};
    QTest::keyClick(main().windowHandle(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("kept.txt"))));
    EXPECT_EQ(Cell(1, 1), "");

    // Discard: the window closes.
    TypeCell(1, 1, QStringLiteral("6"));
    Answer(tessaro::Answer::No);
    main().windowHandle()->close();
    QApplication::processEvents();
    // Four cancelled, one answered Yes for New and one answered No for the close.
    EXPECT_EQ(questions, 6);
    EXPECT_FALSE(main().isVisible());
}

TEST_F(JobTest, UndoAndRedoByTheirKeysAndTheEditMenu) {
    StartTyping();
    EXPECT_FALSE(main().UndoAct->isEnabled());
    TypeCell(1, 1, QStringLiteral("100"));
    TypeCell(1, 2, QStringLiteral("200"));
    Focus(1, 1);
    QTest::keyClick(main().HG, Qt::Key_Insert);  // a row goes in
    ASSERT_EQ(wb().Job().Sp1(), 3);
    // The history runs back one action at a time: first the inserted row goes, then the 200 typed
    // in row 2.
    QTest::keyClick(main().HG, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(wb().Job().Sp1(), 2);
    EXPECT_EQ(Cell(1, 1), "100");
    QTest::keyClick(main().HG, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Cell(1, 2), "");
    QTest::keyClick(main().HG, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Cell(1, 2), "200");
    // Ctrl+Shift+Z redoes just as Ctrl+Y does, so this second redo puts the inserted row back.
    QTest::keyClick(main().HG, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(wb().Job().Sp1(), 3);
    // The menu offers them under Επεξεργασία, with their keys.
    QMenu* edit = nullptr;
    for (QAction* m : main().menuBar()->actions())
        if (m->text() == QStringLiteral("Επεξεργασία")) edit = m->menu();
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->actions().contains(main().UndoAct));
    EXPECT_EQ(main().UndoAct->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    main().UndoAct->trigger();
    EXPECT_EQ(wb().Job().Sp1(), 2);
}

TEST_F(JobTest, PasteCopyAndDeleteThroughTheClipboard) {
    StartTyping();
    // Three separators and two line endings in one text: tab with CRLF, semicolon with LF, space
    // with LF. The comma in the first value is a decimal comma, not a separator, and the final
    // line break adds no fourth row.
    QGuiApplication::clipboard()->setText(QStringLiteral("212000,5\t4420000\r\n212001;4420001\n212002 4420002\n"));
    Focus(1, 1);
    QTest::keyClick(main().HG, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(wb().Job().Sp1(), 3);  // the rows grew the count
    EXPECT_EQ(Cell(1, 1), "212000,5");
    EXPECT_EQ(Cell(2, 3), "4420002");
    EXPECT_EQ(main().Sp1->value(), 3);
    // The whole paste is one step in the history, so a single undo takes back both the cells and
    // the added row.
    QTest::keyClick(main().HG, Qt::Key_Z, Qt::ControlModifier);  // one step
    EXPECT_EQ(wb().Job().Sp1(), 2);
    EXPECT_EQ(Cell(1, 1), "");
    QTest::keyClick(main().HG, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(wb().Job().Sp1(), 3);

    // Copy the block of X and Y of rows 1-2, then Delete clears it.
    main().HG->selectionModel()->select(
        QItemSelection(main().HGModel->index(0, 1), main().HGModel->index(1, 2)), QItemSelectionModel::ClearAndSelect);
    // Emptied first, so that the text checked below can only come from the copy and not from the
    // earlier paste.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(main().HG, Qt::Key_Insert, Qt::ControlModifier);
    // Copying writes a tab between columns and a single LF after each row, whatever separators the
    // pasted text had.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("212000,5\t4420000\n212001\t4420001\n"));
    EXPECT_EQ(wb().Job().Sp1(), 3);  // no row inserted
    QTest::keyClick(main().HG, Qt::Key_Delete);
    EXPECT_EQ(Cell(1, 1), "");
    EXPECT_EQ(Cell(2, 2), "");
    EXPECT_EQ(Cell(2, 3), "4420002");
    EXPECT_EQ(Cell(0, 1), "1");  // the numbers stay
}

TEST_F(JobTest, ADroppedFileOpensByItsLayoutAndGoesIntoTheRecentFiles) {
    ShowMain();
    Answer(tessaro::Answer::Cancel);
    const QString own = folder.filePath(QStringLiteral("own.txt")), lidra = folder.filePath(QStringLiteral("l.txt"));
    // own.txt begins with a line naming its system; l.txt has the fields of a point parted by ~.
    // Both names end in .txt, so the layout has to be told from the content.
    for (const auto& [path, text] : {std::pair{own, QByteArray("ΣυστA UTM 3\r\n312456.78 4234567.89\r\n")},
                                     std::pair{lidra, QByteArray("P12~312456.78~4234567.89~120.5\r\n")}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Sends the two events of a drag from a file manager. Both hold data by pointer, so it must
    // live until the drop has been handled.
    const auto drop = [&](const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = main().rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&main(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&main(), &dropped);
        QApplication::processEvents();
    };
    drop(lidra);
    EXPECT_EQ(Cell(0, 1), "P12");
    EXPECT_TRUE(main().Label4->text().contains(QStringLiteral("Lidra2")));
    drop(own);
    EXPECT_EQ(wb().Sets().InitialSet.Kind, 1);
    EXPECT_EQ(wb().Job().JobPath(), own.toStdString());
    EXPECT_TRUE(dialogs.asked.empty());

    // Αρχείο → Πρόσφατα Αρχεία, newest first; choosing one opens it.
    ASSERT_EQ(main().RecentMenu->actions().size(), 2);
    // own.txt was dropped last, so it is entry 0 and l.txt is entry 1; choosing entry 1 brings P12
    // back.
    EXPECT_TRUE(main().RecentMenu->actions()[0]->text().endsWith(QStringLiteral("own.txt")));
    main().RecentMenu->actions()[1]->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Cell(0, 1), "P12");
    // Unsaved typing is asked for first; Cancel keeps it.
    TypeCell(1, 1, QStringLiteral("5"));
    drop(own);
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(Cell(1, 1), "5");
}

TEST_F(JobTest, TabGoesRoundTheInputColumnsAndResultsTakeNoTyping) {
    StartTyping();
    ASSERT_GE(main().HGModel->columnCount(), 5);
    Focus(2, 1);
    QTest::keyClick(main().HG, Qt::Key_Tab);
    // From the last input column of row 1, Tab skips the results and lands on the first input
    // column of row 2; Shift+Tab goes back the same way.
    EXPECT_EQ(main().HG->currentIndex(), main().HGModel->index(1, 1));
    QTest::keyClick(main().HG, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(main().HG->currentIndex(), main().HGModel->index(0, 2));
    // Tab from inside an editor commits it and moves on the same way.
    TypeCell(1, 2, QStringLiteral("7"));
    Focus(2, 1);
    QTest::keyClicks(main().HG, QStringLiteral("8"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(Cell(2, 1), "8");
    EXPECT_EQ(main().HG->currentIndex().column(), 1);
    Focus(3, 1);
    QTest::keyClicks(main().HG, QStringLiteral("9"));
    // The focus staying on the grid shows that no editor opened for a result column.
    EXPECT_EQ(QApplication::focusWidget(), main().HG);
    EXPECT_EQ(Cell(3, 1), "");
}

}  // namespace
}  // namespace tessaro::ui_test
