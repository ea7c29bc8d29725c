// The whole job through the real windows: points typed into the grid,
// systems chosen in the system dialog, conversion, the inverse check.
#include "app_fixture.h"

#include "core/system_kind.h"
#include "workbench/ui/antis_window.h"
#include "workbench/ui/group_header_view.h"
#include "workbench/ui/info_window.h"
#include "workbench/ui/numeric_box.h"
#include "workbench/ui/point_grid_model.h"
#include "workbench/ui/point_grid_view.h"
#include "workbench/ui/syst_window.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

#include <cmath>

namespace tessaro::ui_test {
namespace {

class ConversionFlowTest : public AppTest {
protected:
    // Types a text into a cell of the main grid and commits it with Enter.
    void TypeIntoCell(int row, int col, const QString& text) {
        PointGridView* view = main().HG;
        view->setFocus();
        view->setCurrentIndex(main().HGModel->index(row - 1, col));
        // The first key opens the in-place editor, the rest go to it.
        QTest::keyClicks(view, text.left(1));
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor, view);
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }
    QString Cell(int col, int row) { return QString::fromStdString(std::string(wb().HG().Cell(col, row))); }

    TSystF* OpenSystemDialog() {
        main().SelSystAct->trigger();
        return qobject_cast<TSystF*>(app->Windows().WindowOf(window_id::kSystemDialog));
    }

    void TypeUtmPoints() {
        ShowMain();
        main().Sp1->setValue(2);
        // Two points near Athens in the central zone.
        TypeIntoCell(1, 1, QStringLiteral("212000.000"));
        TypeIntoCell(1, 2, QStringLiteral("442000.000"));
        TypeIntoCell(2, 1, QStringLiteral("215000,500"));
        TypeIntoCell(2, 2, QStringLiteral("445000.250"));
    }
};

TEST_F(ConversionFlowTest, TypedPointsChosenSystemsConvertedAndCheckedBack) {
    TypeUtmPoints();
    EXPECT_EQ(Cell(1, 1), QStringLiteral("212000.000"));
    EXPECT_EQ(main().Label4->text(), QStringLiteral("Τροπ/ση στο Αρχείο"));

    TSystF* dlg = OpenSystemDialog();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral(" Ορισμός Συστημάτων και Συντεταγμένων Αναφοράς"));
    EXPECT_EQ(dlg->size(), QSize(380, 348));
    // Both sets without a kind: empty entries and no panel.
    EXPECT_EQ(dlg->ComboSyst1->currentIndex(), 7);  // the empty entry, after TM07 and HTRS07
    EXPECT_EQ(dlg->ComboSyst2->currentIndex(), 7);
    for (QFrame* p :
         {dlg->Panel1, dlg->Panel2, dlg->Panel3, dlg->Panel4, dlg->Panel5, dlg->Panel6, dlg->Panel7, dlg->Panel8})
        EXPECT_FALSE(p->isVisible());
    EXPECT_FALSE(dlg->Wgs84Hint->isVisible());
    EXPECT_FALSE(dlg->HeposHint->isVisible());
    QTest::mouseClick(dlg->Apply, Qt::LeftButton);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, "Πρέπει να οριστούν και τα δύο προβολικά συστήματα");
    EXPECT_TRUE(dlg->isVisible());

    dlg->ComboSyst1->setCurrentIndex(0);  // UTM
    EXPECT_TRUE(dlg->Panel5->isVisible());
    EXPECT_EQ(dlg->Panel5->geometry(), QRect(5, 120, 153, 105));
    EXPECT_EQ(dlg->ComboUTM->currentText(), QStringLiteral(" 0"));
    dlg->ComboSyst2->setCurrentIndex(2);  // HATT
    EXPECT_TRUE(dlg->Panel3->isVisible());
    EXPECT_EQ(dlg->Panel3->geometry(), QRect(200, 120, 149, 137));
    emit dlg->HatPerB->textActivated(QStringLiteral("Αθήναι"));
    EXPECT_EQ(dlg->EdF1b->text(), QStringLiteral("37 o"));
    EXPECT_EQ(dlg->EdF2b->text(), QStringLiteral("45"));
    EXPECT_EQ(dlg->EdProsB->text(), QStringLiteral("-"));
    EXPECT_EQ(dlg->EdL1b->text(), QStringLiteral("0 o"));
    EXPECT_EQ(dlg->EdL2b->text(), QStringLiteral("15"));
    QPointer<TSystF> guard = dlg;
    QTest::mouseClick(dlg->Apply, Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(wb().Sets().InitialSet.Kind, 1);
    EXPECT_EQ(wb().Sets().FinalSet.Kind, 3);
    EXPECT_EQ(wb().Sets().FinalSet.Fo, 37.75L);
    EXPECT_EQ(wb().Sets().FinalSet.Lo, -0.25L);

    main().ConvertAct->trigger();
    PointGridModel* hg = main().HGModel;
    ASSERT_EQ(hg->columnCount(), 7);  // UTM, BESSEL, HATT
    EXPECT_TRUE(main().HG->isVisible());
    EXPECT_EQ(hg->BandText(1), QStringLiteral("UTM\n(λο=0.000)"));
    EXPECT_EQ(hg->BandText(2), QStringLiteral("BESSEL\n "));
    EXPECT_TRUE(hg->BandText(3).startsWith(QStringLiteral("HATT\n(φο=37o 45")));
    const QStringList titles = {"AA", "EAST", "NORTH", "φ", "λ", "X", "Y"};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(hg->headerData(c, Qt::Horizontal).toString(), titles[c]);
        if (c > 0) {
            EXPECT_TRUE(hg->headerData(c, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
            EXPECT_EQ(hg->data(hg->index(0, c), Qt::TextAlignmentRole).toInt() & Qt::AlignRight, Qt::AlignRight);
        }
    }
    EXPECT_EQ(main().HG->Header()->height(), 63);
    EXPECT_EQ(main().HG->rowHeight(0), 16);
    EXPECT_EQ(main().HG->columnWidth(0), 40);
    // The Bessel group as angles, the Hatt group as numbers.
    EXPECT_TRUE(Cell(3, 1).startsWith(QStringLiteral("37o 59΄ 03.1"))) << Cell(3, 1).toStdString();
    EXPECT_TRUE(Cell(4, 1).contains(QStringLiteral("o "))) << Cell(4, 1).toStdString();
    EXPECT_TRUE(Cell(5, 1).endsWith(QStringLiteral(" "))) << Cell(5, 1).toStdString();
    EXPECT_TRUE(Cell(6, 2).contains(QStringLiteral("."))) << Cell(6, 2).toStdString();
    EXPECT_TRUE(main().AntisAct->isEnabled());

    // The inverse check: back to UTM.
    main().AntisAct->trigger();
    auto* antis = qobject_cast<TAntisF*>(app->Windows().WindowOf(window_id::kInverseCheck));
    ASSERT_NE(antis, nullptr);
    EXPECT_EQ(antis->windowTitle(), QStringLiteral(" Αντίστροφη Μετατροπή Συντεταγμένων"));
    PointGridModel* g = antis->GridModel();
    EXPECT_EQ(g->columnCount(), 9);
    EXPECT_EQ(g->BandText(4), QStringLiteral("Διαφορά"));
    EXPECT_EQ(g->BandText(1), hg->BandText(1));
    EXPECT_EQ(g->BandText(3), hg->BandText(1));
    EXPECT_EQ(antis->Grid()->rowHeight(0), 20);
    EXPECT_EQ(antis->Grid()->columnWidth(0), 50);
    EXPECT_EQ(antis->Grid()->columnWidth(1), 100);
    EXPECT_EQ(antis->Grid()->columnWidth(7), 80);
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(g->data(g->index(r, 1)).toString().trimmed(), r == 0 ? QStringLiteral("212000.000") : QStringLiteral("215000.500"));
        // The Hatt series leaves a few millimetres some 30 km from the origin.
        for (int c : {7, 8}) {
            const QString d = g->data(g->index(r, c)).toString().trimmed();
            bool ok = false;
            EXPECT_LT(std::abs(d.toDouble(&ok)), 0.010) << d.toStdString();
            EXPECT_TRUE(ok) << d.toStdString();
        }
    }
}

// Angles are wider than the check's 100-pixel columns: the columns widen to
// them (the window's growing with them needs a screen wider than the test's,
// see xvfb/small_screen.sh).
TEST_F(ConversionFlowTest, TheInverseCheckColumnsWidenToWholeValues) {
    TypeUtmPoints();
    SystType& ini = wb().Sets().InitialSet;
    ini.Kind = skUTM;
    ini.Lo = 0;
    wb().Sets().FinalSet.Kind = skBessel;
    wb().BuildHeadings(ini, wb().Sets().FinalSet);
    main().ConvertAct->trigger();
    ASSERT_TRUE(prompter.shown.empty());
    main().AntisAct->trigger();
    auto* antis = qobject_cast<TAntisF*>(app->Windows().WindowOf(window_id::kInverseCheck));
    ASSERT_NE(antis, nullptr);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    PointGridModel* g = antis->GridModel();
    const QFontMetrics fm(antis->Grid()->font());
    for (int c = 1; c < 9; ++c)
        for (int r = 0; r < 2; ++r) {
            const QString text = g->data(g->index(r, c)).toString();
            EXPECT_LE(fm.horizontalAdvance(text), antis->Grid()->columnWidth(c)) << c << ": " << text.toStdString();
        }
    EXPECT_TRUE(g->data(g->index(0, 3)).toString().contains(QStringLiteral("o "))) << "Bessel in the final columns";
    EXPECT_GT(antis->Grid()->columnWidth(3), 100);
}

TEST_F(ConversionFlowTest, GridTargetKeepsTheInverseCheckAndWidensItsColumns) {
    TypeUtmPoints();
    TSystF* dlg = OpenSystemDialog();
    dlg->ComboSyst1->setCurrentIndex(0);
    dlg->ComboSyst2->setCurrentIndex(3);  // Ε.Γ.Σ.Α.
    EXPECT_TRUE(dlg->Panel4->isVisible());
    EXPECT_EQ(dlg->Panel4->geometry(), QRect(200, 120, 150, 76));
    // No sheet: the warning, the dialog stays.
    QTest::mouseClick(dlg->Apply, Qt::LeftButton);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, "Δεν έχει οριστεί το φύλο χάρτου");
    EXPECT_EQ(prompter.shown[0].buttons, ButtonSet::Cancel);
    emit dlg->EgsPer->textActivated(QStringLiteral("Αθήναι"));
    QTest::mouseClick(dlg->Apply, Qt::LeftButton);
    EXPECT_TRUE(main().AntisAct->isEnabled()) << "the grid converts back";

    main().ConvertAct->trigger();
    PointGridModel* hg = main().HGModel;
    ASSERT_EQ(hg->columnCount(), 9);
    EXPECT_EQ(hg->BandText(4), QStringLiteral("EΓΣA\n(Αθήναι[7] )"));
    EXPECT_EQ(main().HG->columnWidth(7), 120);
    EXPECT_EQ(main().HG->columnWidth(8), 120);
    EXPECT_FALSE(Cell(7, 1).trimmed().isEmpty());
    EXPECT_GT(table.lookups, 0);
    EXPECT_TRUE(main().AntisAct->isEnabled());
    EXPECT_TRUE(main().MenuItemFor(main().AntisAct)->isEnabled());

    // WGS84 on either side: its panel (the sheet list) and the hint on accuracy.
    dlg = OpenSystemDialog();
    dlg->ComboSyst1->setCurrentIndex(4);
    EXPECT_TRUE(dlg->Panel8->isVisible());
    EXPECT_TRUE(dlg->Wgs84Hint->isVisible());
    EXPECT_TRUE(dlg->Wgs84Hint->text().contains(QStringLiteral("περίπου 1 m")));

    // TM07 (and HTRS07): the sheet panel under its own heading, and the HEPOS
    // hint in place of WGS84's.
    dlg->ComboSyst1->setCurrentIndex(5);
    dlg->ComboSyst2->setCurrentIndex(6);
    EXPECT_TRUE(dlg->Panel8->isVisible());
    EXPECT_TRUE(dlg->Panel4->isVisible());
    EXPECT_EQ(dlg->GridHeadA->text(), QStringLiteral("TM07 · φύλλο"));
    EXPECT_EQ(dlg->GridHeadB->text(), QStringLiteral("HTRS07 · φύλλο"));
    EXPECT_TRUE(dlg->HeposHint->isVisible());
    EXPECT_TRUE(dlg->HeposHint->text().contains(QStringLiteral("WGS84")));
    EXPECT_FALSE(dlg->Wgs84Hint->isVisible());
}

TEST_F(ConversionFlowTest, EveryWindowOpensOnceWhenAskedTwice) {
    ShowMain();
    const struct {
        QAction* act;
        int id;
    } windows[] = {
        {main().SelSystAct, window_id::kSystemDialog},
        {main().AntisAct, window_id::kInverseCheck},
        {main().AboutAct, window_id::kInfo},
    };
    for (const auto& w : windows) {
        w.act->trigger();
        TMyFormF* first = app->Windows().WindowOf(w.id);
        ASSERT_NE(first, nullptr) << w.id;
        first->showMinimized();
        w.act->trigger();
        EXPECT_EQ(app->Windows().WindowOf(w.id), first) << w.id;
        EXPECT_FALSE(first->isMinimized()) << w.id;
        int open = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TMyFormF*>(top); f && f->WindowID == w.id && f->isVisible()) ++open;
        EXPECT_EQ(open, 1) << w.id;
    }
    // The about box.
    auto* about = qobject_cast<TInfoF*>(app->Windows().WindowOf(window_id::kInfo));
    EXPECT_EQ(about->windowTitle(), QStringLiteral(" Σχετικά..."));
    EXPECT_EQ(about->VersionLabel()->text(), QStringLiteral("1.7.1.76"));
}

TEST_F(ConversionFlowTest, SystemDialogKeepsTypedBoxesWhenOpenedAgainAndClearsTheOtherSheetList) {
    ShowMain();
    TSystF* dlg = OpenSystemDialog();
    dlg->ComboSyst1->setCurrentIndex(2);
    dlg->ComboSyst2->setCurrentIndex(2);
    emit dlg->HatPer->textActivated(QStringLiteral("Αθήναι"));
    EXPECT_EQ(dlg->HatPer->currentText(), QStringLiteral("Αθήναι"));
    emit dlg->HatPerB->textActivated(QStringLiteral("Αθήναι"));
    EXPECT_EQ(dlg->HatPer->currentIndex(), -1);  // the other side's list is cleared
    EXPECT_EQ(dlg->HatPerB->currentText(), QStringLiteral("Αθήναι"));
    // Typing a minute on the initial side clears the final side's list.
    dlg->EdF2->setFocus();
    dlg->EdF2->selectAll();
    QTest::keyClicks(dlg->EdF2, QStringLiteral("30"));
    EXPECT_EQ(dlg->HatPerB->currentIndex(), -1);
    EXPECT_EQ(dlg->DialogModel().Source.F2, 30.0L);
    EXPECT_EQ(OpenSystemDialog(), dlg);
    EXPECT_EQ(dlg->DialogModel().Source.F2, 30.0L);
    // Escape closes without storing.
    QPointer<TSystF> guard = dlg;
    QTest::keyClick(dlg->ComboSyst1, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(wb().Sets().InitialSet.Kind, 0);
}

TEST_F(ConversionFlowTest, ZoneListsShowTheStoredZoneOrNoneWhenTheListLacksIt) {
    // A point file may name a zone offset the list does not offer (+6); the
    // list shows no entry rather than one the dialog will not store.
    SystType& ini = wb().Sets().InitialSet;
    SystType& fin = wb().Sets().FinalSet;
    ini.Kind = 1;
    ini.Lo = 6;
    fin.Kind = 1;
    fin.Lo = -3;
    ShowMain();
    TSystF* dlg = OpenSystemDialog();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->ComboUTM->currentIndex(), -1);
    EXPECT_EQ(dlg->ComboUTMb->currentText(), QStringLiteral("-3"));
    QTest::mouseClick(dlg->Apply, Qt::LeftButton);
    EXPECT_EQ(ini.Lo, 6.0L);
    EXPECT_EQ(fin.Lo, -3.0L);
}

TEST_F(ConversionFlowTest, SheetListsAreSortedAsGreekIsRead) {
    // The table's own order (the file's), with accents that code points
    // would put first.
    app->SetAreaNames({"", "Ζάκυνθος", "Άργος", "Αθήναι", "ΑΓΙΑ", "Άβδηρα"});
    ShowMain();
    TSystF* dlg = OpenSystemDialog();
    ASSERT_NE(dlg, nullptr);
    const QStringList sorted = {"", "Άβδηρα", "ΑΓΙΑ", "Αθήναι", "Άργος", "Ζάκυνθος"};
    for (QComboBox* list : {dlg->HatPer, dlg->HatPerB, dlg->EgsPer}) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
        EXPECT_EQ(items, sorted) << list->objectName().toStdString();
    }
}

TEST_F(ConversionFlowTest, SheetListsOfferTheSheetsForTheJobsPointsFirst) {
    app->SetAreaNames({"", "Ζάκυνθος", "Αθήναι", "Άβδηρα"});
    table.byPosition = {{"Αθήναι", "Ζάκυνθος"}, 2};
    wb().Sets().InitialSet.Kind = 1;
    TypeUtmPoints();
    TSystF* dlg = OpenSystemDialog();
    ASSERT_NE(dlg, nullptr);
    const QStringList expected = {"", "Φύλλα για τα σημεία της εργασίας",
                                  "Τα σημεία απλώνονται σε 2 τετράγωνα φύλλων 30΄ × 30΄", "Αθήναι", "Ζάκυνθος",
                                  "", "Άβδηρα", "Αθήναι", "Ζάκυνθος"};
    for (QComboBox* list : {dlg->HatPer, dlg->HatPerB, dlg->EgsPer}) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
        EXPECT_EQ(items, expected) << list->objectName().toStdString();
        // The heading and the note cannot be chosen; the sheets can.
        auto* model = list->model();
        EXPECT_FALSE(model->flags(model->index(1, 0)) & Qt::ItemIsEnabled);
        EXPECT_FALSE(model->flags(model->index(2, 0)) & Qt::ItemIsEnabled);
        EXPECT_TRUE(model->flags(model->index(3, 0)) & Qt::ItemIsEnabled);
    }
    // A suggested sheet is taken like the same name further down.
    emit dlg->HatPer->textActivated(QStringLiteral("Αθήναι"));
    EXPECT_EQ(dlg->DialogModel().HatPer, "Αθήναι");
    EXPECT_EQ(dlg->DialogModel().Source.F1, 37);
    EXPECT_EQ(dlg->DialogModel().Source.F2, 45);
}

TEST_F(ConversionFlowTest, SheetSuggestionsFollowTheInitialSystemChosenInTheDialog) {
    app->SetAreaNames({"", "Ζάκυνθος", "Αθήναι", "Άβδηρα"});
    table.byPoints = [](const SystType& points) {
        if (points.Kind == 1) return SheetLookup::PositionSheets{{"Αθήναι"}, 1};
        if (points.Kind == 3 && points.Fo == 38.25L) return SheetLookup::PositionSheets{{"Άβδηρα"}, 1};
        if (points.Kind == 3) return SheetLookup::PositionSheets{{"Ζάκυνθος"}, 1};
        return SheetLookup::PositionSheets{};
    };
    wb().Sets().InitialSet.Kind = 1;
    TypeUtmPoints();
    TSystF* dlg = OpenSystemDialog();
    ASSERT_NE(dlg, nullptr);
    const auto suggested = [](QComboBox* list) { return list->count() > 2 ? list->itemText(2) : QString(); };
    EXPECT_EQ(suggested(dlg->EgsPer), QStringLiteral("Αθήναι"));
    // Hatt chosen in the dialog, not yet confirmed: the points read as Hatt.
    dlg->ComboSyst1->setCurrentIndex(2);
    for (QComboBox* list : {dlg->HatPer, dlg->HatPerB, dlg->EgsPerA, dlg->EgsPer})
        EXPECT_EQ(suggested(list), QStringLiteral("Ζάκυνθος")) << list->objectName().toStdString();
    // Its origin typed: read again from the new origin.
    dlg->EdF1->setValue(38);
    dlg->EdF2->setValue(15);
    EXPECT_EQ(suggested(dlg->EgsPer), QStringLiteral("Άβδηρα"));
    // The empty entry: nothing to suggest, the plain list.
    dlg->ComboSyst1->setCurrentIndex(kEmptySystemEntry);
    EXPECT_EQ(dlg->EgsPer->itemText(1), QStringLiteral("Άβδηρα"));
    EXPECT_EQ(dlg->EgsPer->count(), 4);
    EXPECT_EQ(wb().Sets().InitialSet.Kind, 1);  // stored only by OK
}

TEST_F(ConversionFlowTest, BesselEntryIsRewrittenAsAngleText) {
    wb().Sets().InitialSet.Kind = 2;
    ShowMain();
    wb().BuildHeadings(wb().Sets().InitialSet, wb().Sets().FinalSet);
    TypeIntoCell(1, 1, QStringLiteral("38 15"));
    TypeIntoCell(1, 0, QStringLiteral("P 1"));
    EXPECT_EQ(Cell(1, 1), QStringLiteral("38o 15΄ 0\""));
    EXPECT_EQ(Cell(0, 1), QStringLiteral("P 1"));
}

TEST_F(ConversionFlowTest, CtrlDeleteAsksAndInsertOpensARow) {
    ShowMain();
    wb().SetSp1(4);
    wb().SetHGRows(wb().HG(), 4);
    wb().HG().SetCell(1, 2, "row2");
    main().HG->setFocus();
    main().HG->setCurrentIndex(main().HGModel->index(1, 1));
    QTest::keyClick(main().HG, Qt::Key_Insert);
    EXPECT_EQ(main().HGModel->rowCount(), 5);
    EXPECT_EQ(main().Sp1->value(), 5);
    EXPECT_TRUE(Cell(1, 2).isEmpty());
    EXPECT_EQ(Cell(1, 3), QStringLiteral("row2"));

    prompter.script = {Answer::Cancel, Answer::Yes};
    main().HG->setCurrentIndex(main().HGModel->index(1, 1));
    QTest::keyClick(main().HG, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(main().HGModel->rowCount(), 5);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, "Είσθε σίγουροι για τη διαγραφή της τρέχουσας σειράς;");
    EXPECT_EQ(prompter.shown[0].icon, IconKind::Confirmation);
    QTest::keyClick(main().HG, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(main().HGModel->rowCount(), 4);
    EXPECT_EQ(Cell(1, 2), QStringLiteral("row2"));
    EXPECT_EQ(main().Sp1->value(), 4);
}

// Ctrl+R with the check window open shows the check of the job as it is
// now: a new conversion, fewer points, and nothing of the old job left.
TEST_F(ConversionFlowTest, TheInverseCheckBroughtForwardShowsTheCurrentJob) {
    TypeUtmPoints();
    wb().Sets().InitialSet.Kind = skUTM;
    wb().Sets().FinalSet.Kind = skBessel;
    main().ConvertAct->trigger();
    main().AntisAct->trigger();
    auto* check = qobject_cast<TAntisF*>(app->Windows().WindowOf(window_id::kInverseCheck));
    ASSERT_NE(check, nullptr);
    const PointGrid& grid = check->View().Grid();
    ASSERT_FALSE(grid.Cell(5, 2).empty());

    // A new job in the main window: one point, moved.
    TypeIntoCell(1, 1, QStringLiteral("213000.000"));
    wb().EditCell(1, 2, "");
    wb().EditCell(2, 2, "");
    main().ConvertAct->trigger();
    main().AntisAct->trigger();
    EXPECT_EQ(app->Windows().WindowOf(window_id::kInverseCheck), check) << "the same window, brought forward";
    EXPECT_EQ(grid.Cell(1, 1), "213000.000 ");
    EXPECT_EQ(grid.Cell(3, 1), wb().HG().Cell(3, 1)) << "the final point of this job";
    EXPECT_EQ(grid.Cell(4, 1), wb().HG().Cell(4, 1));
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(grid.Cell(c, 2), "") << "column " << c << " of the dropped point";
}

// Until the grid is first shown a hint stands in its place; once the
// headings are built the grid takes its place.
TEST_F(ConversionFlowTest, AHintStandsWhereTheGridWillBe) {
    ShowMain();
    ASSERT_NE(main().StartHint, nullptr);
    EXPECT_TRUE(main().StartHint->isVisible());
    EXPECT_FALSE(main().HG->isVisible());
    for (const char* key : {"Ctrl+D", "Ctrl+A", "Ctrl+S", "Πλήθ. Σημείων"})
        EXPECT_TRUE(main().StartHint->text().contains(QString::fromUtf8(key))) << key;
    main().ConvertAct->trigger();  // no systems yet: asked and declined, the headings are built
    QApplication::processEvents();
    EXPECT_FALSE(main().StartHint->isVisible());
    EXPECT_TRUE(main().HG->isVisible());
}

// At the window's first width, four column groups do not fit: after the
// conversion the result columns are in view, whole.
TEST_F(ConversionFlowTest, AfterConvertTheResultColumnsAreInView) {
    ShowMain();
    main().resize(675, 325);
    TypeUtmPoints();
    SystType& fin = wb().Sets().FinalSet;
    wb().Sets().InitialSet.Kind = skUTM;
    fin.Kind = skEgsa;
    fin.Fo = 37.75L;
    fin.Lo = -0.25L;
    fin.Kod = 7;
    fin.Periox = "Αθήναι";
    QTest::keyClick(main().windowHandle(), Qt::Key_C, Qt::ControlModifier);
    QTest::qWait(50);
    ASSERT_EQ(wb().HG().ColCount(), 9);
    ASSERT_FALSE(wb().HG().Cell(7, 1).empty());
    PointGridView* view = main().HG;
    auto expectResultInView = [&](const char* when) {
        for (int col : {7, 8}) {
            const int left = view->columnViewportPosition(col);
            EXPECT_GE(left, 0) << when << ", column " << col;
            EXPECT_LE(left + view->columnWidth(col), view->viewport()->width()) << when << ", column " << col;
        }
    };
    expectResultInView("first conversion");

    // Again after a conversion in a wider window, scrolled back to the start.
    main().resize(1000, 325);
    QTest::qWait(50);
    main().ConvertAct->trigger();
    view->horizontalScrollBar()->setValue(0);
    main().resize(675, 325);
    QTest::qWait(50);
    main().ConvertAct->trigger();
    QTest::qWait(50);
    expectResultInView("second conversion");
}

}  // namespace
}  // namespace tessaro::ui_test
