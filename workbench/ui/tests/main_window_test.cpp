/*
 * Checks the main window's fixed appearance and its link to the workbench, using the window and
 * workbench that AppTest provides. Captions, sizes, shortcuts and item orders are compared with
 * literal values, so a deliberate change to the window has to be made here as well. The Ctrl+S
 * test counts which action fires. The last test changes rows, headings and a cell through both the
 * widgets and wb(), while Qt's model tester watches the grid's model.
 */
#include "app_fixture.h"

#include "workbench/ui/group_header_view.h"
#include "workbench/ui/point_grid_model.h"
#include "workbench/ui/point_grid_view.h"
#include "workbench/ui/prompt_line_edit.h"
#include "workbench/ui/rich_check_box.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace tessaro::ui_test {
namespace {

using MainWindowTest = AppTest;

// The checks before ShowMain see the state the window starts with. The panel heights are read
// after it, since Qt settles a layout when the window is shown.
TEST_F(MainWindowTest, LayoutCaptionsAndStartState) {
    TMainF& m = main();
    EXPECT_EQ(m.windowTitle(), QStringLiteral(" Korvel (Μετατροπέας Συντεταγμένων)"));
    EXPECT_EQ(m.size(), QSize(675, 325));
    EXPECT_EQ(m.minimumSize(), QSize(670, 325));
    EXPECT_EQ(m.Sp1->value(), 4);
    EXPECT_TRUE(m.CheckBox1->isChecked());
    EXPECT_EQ(m.CheckBox1->Caption()->text(),
              QStringLiteral("Εμφάνιση και των <b> Ενδιάμεσων</b><br>Συστημάτων Συντεταγμένων"));
    EXPECT_EQ(m.EditTitlos->text(), QStringLiteral("Μετατροπή Συστήματος Προβολής"));
    EXPECT_EQ(m.EditTitlos->prompt(), QStringLiteral("<κενό>"));
    EXPECT_EQ(m.EditTitlos->promptColor(), QColor(0xFF, 0xFF, 0xBF));
    EXPECT_TRUE(m.Label4->text().isEmpty());
    EXPECT_TRUE(m.AntisAct->isEnabled());
    EXPECT_EQ(m.HGModel->rowCount(), 4);
    EXPECT_EQ(m.HGModel->columnCount(), 5);
    ShowMain();
    EXPECT_FALSE(m.HG->isVisible());  // until the first headings
    EXPECT_EQ(m.findChild<QWidget*>(QStringLiteral("TopPanel"))->height(), 76);
    EXPECT_EQ(m.findChild<QWidget*>(QStringLiteral("BottomPanel1"))->height(), 30);
    EXPECT_EQ(m.findChild<QWidget*>(QStringLiteral("BottomPanel2"))->height(), 20);
}

TEST_F(MainWindowTest, ActionsCarryTheirCaptionsShortcutsAndHints) {
    TMainF& m = main();
    const struct {
        QAction* act;
        const char* caption;
        const char* key;
        const char* hint;
    } table[] = {
        {m.NewAct, "Νέο", "Ctrl+N", "Νέες Συντεταγμένες"},
        {m.OpenAct, "Άνοιγμα Αρχείου", "Ctrl+A", "Εισαγωγή Συντεταγμένων"},
        {m.OpenLidraAct, "Άνοιγμα Αρχείου Lidra2", "Ctrl+S", "Εισαγωγή Συν/νων απο Lidra"},
        {m.ToAsciiAct, "Εξαγωγή σε  ASCII", "Ctrl+O", "Εξαγωγή Συν/νων στο Νέο Σύστημα"},
        {m.PrintAct, "Εκτύπωση", "Ctrl+P", "Εκτύπωση"},
        {m.ExitAct, "Κλείσιμο Εφαρμογής", "Alt+F4", ""},
        {m.SelSystAct, "Επιλογή Συστήμ.", "Ctrl+D", "Ορισμός Συστημάτων"},
        {m.ConvertAct, "Μετατροπή", "Ctrl+C", "Μετατροπή"},
        {m.AntisAct, "Αντιστροφή", "Ctrl+R", "Μετατροπή ξανά στο Αρχικό Σύστημα"},
        {m.AboutAct, "Σχετικά", "Ctrl+I", ""},
        {m.HelpAct, "Βοήθεια", "F1", "Βοήθεια"},
        {m.TableAct, "Πίνακας Ε.Γ.Σ.Α", "Ctrl+E", "Παρουσίαση Πίνακα Ε.Γ.Σ.Α"},
        {m.SettingsAct, "Ρυθμίσεις", "", "Ορισμός Ρυθμίσεων"},
    };
    // The table holds UTF-8 bytes, turned into QString for each comparison. Printing the caption
    // tells the rows apart, since they all fail on the same source lines.
    for (const auto& row : table) {
        EXPECT_EQ(row.act->text(), QString::fromUtf8(row.caption));
        EXPECT_EQ(row.act->shortcut(), QKeySequence(QString::fromUtf8(row.key))) << row.caption;
        EXPECT_EQ(row.act->statusTip(), QString::fromUtf8(row.hint)) << row.caption;
        EXPECT_FALSE(row.act->icon().isNull()) << row.caption;
    }

    // Tool bar: the buttons in order, with the two gaps.
    QStringList order;
    for (QAction* a : m.ToolBar->actions()) {
        // An action shown as a QToolButton is listed by its object name. Another kind of widget
        // counts as a gap and is listed with its width, as in gap31, so one comparison covers both
        // order and spacing.
        if (QWidget* w = m.ToolBar->widgetForAction(a); w && !qobject_cast<QToolButton*>(w))
            order << QStringLiteral("gap%1").arg(w->width());
        else
            order << a->objectName();
    }
    EXPECT_EQ(order, QStringList({"NewAct", "OpenAct", "OpenLidraAct", "ToAsciiAct", "PrintAct", "gap31", "SelSystAct",
                                  "ConvertAct", "AntisAct", "MapAct", "gap27", "TableAct", "SettingsAct", "HelpAct"}));
    auto* button = qobject_cast<QToolButton*>(m.ToolBar->widgetForAction(m.ConvertAct));
    EXPECT_EQ(button->size(), QSize(39, 38));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Μετατροπή"));
    EXPECT_EQ(m.ToolBar->iconSize(), QSize(32, 32));
}

TEST_F(MainWindowTest, MenusShowTheirItemsInOrder) {
    QStringList menus;
    QList<QStringList> items;
    for (QAction* top : main().menuBar()->actions()) {
        menus << top->text();
        QStringList texts;
        // A separator becomes a dash, and a tab inside an item's text becomes a bar, so a key
        // written into the text after a tab shows up in the lists below.
        for (QAction* a : top->menu()->actions())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text().split(QLatin1Char('\t')).join(QStringLiteral(" | ")));
        items << texts;
    }
    // The job's save, the recent files and the edit menu come with the
    // saved job and the undo history.
    EXPECT_EQ(menus, QStringList({"Αρχείο", "Επεξεργασία", "Ενέργειες", "Λοιπά"}));
    EXPECT_EQ(items[0], QStringList({"Νέο", "-", "Εισαγωγή Συντεταγμένων | Ctrl+A", "Άνοιγμα Αρχείου Lidra2",
                                     "Εξαγωγή Συν/νων  | Ctrl+O", "Εκτύπωση", "-", "Αποθήκευση Σημείων",
                                     "Πρόσφατα Αρχεία", "-", "Κλείσιμο Εφαρμογής"}));
    EXPECT_EQ(items[1], QStringList({"Αναίρεση", "Επανάληψη", "Αντιγραφή", "Επικόλληση", "Διαγραφή κελιών"}));
    EXPECT_EQ(items[2], QStringList({"Επιλογή Συστήματος. | Ctrl+D", "Μετατροπή", "Αντιστροφή", "Χάρτης"}));
    // The settings item shows Ctrl+S only as part of its text; the key itself runs the Lidra2
    // import.
    EXPECT_EQ(items[3], QStringList({"Σχετικά", "-", "Βοήθεια", "-", "Πίνακας Ε.Γ.Σ.Α", "Ρυθμίσεις | Ctrl+S"}));
}

TEST_F(MainWindowTest, CtrlSOpensTheLidraImportNotTheSettings) {
    ShowMain();
    // Both actions are watched from before the key press, so the counts show which one took it.
    QSignalSpy lidra(main().OpenLidraAct, &QAction::triggered);
    QSignalSpy settings(main().SettingsAct, &QAction::triggered);
    QTest::keyClick(&main(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(lidra.count(), 1);
    EXPECT_EQ(settings.count(), 0);
    // The settings item runs the settings command.
    main().MenuItemFor(main().SettingsAct)->trigger();
    EXPECT_EQ(settings.count(), 1);
}

TEST_F(MainWindowTest, GridAdapterStaysConsistentThroughRowsColumnsAndEdits) {
    // Set up first so that it sees the later changes: it listens to the model's signals and, in
    // Fatal mode, aborts the program when the model contradicts itself, for example when rows
    // change without a matching announcement.
    QAbstractItemModelTester tester(main().HGModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The count is changed once from each side: SetSp1 must reach the model and the spin box, and
    // the spin box must reach the job and the model.
    wb().SetSp1(7);
    EXPECT_EQ(main().HGModel->rowCount(), 7);
    EXPECT_EQ(main().Sp1->value(), 7);
    main().Sp1->setValue(2);
    EXPECT_EQ(wb().Job().Sp1(), 2);
    EXPECT_EQ(main().HGModel->rowCount(), 2);
    main().CheckBox1->setChecked(false);
    EXPECT_FALSE(wb().Session().CheckBox1());
    SystType& ini = wb().Sets().InitialSet;
    SystType& fin = wb().Sets().FinalSet;
    ini.Kind = 1;
    ini.Lo = 0;
    fin.Kind = 2;
    wb().BuildHeadings(ini, fin);
    EXPECT_EQ(main().HGModel->columnCount(), 5);
    main().CheckBox1->setChecked(true);
    fin.Kind = 4;
    wb().BuildHeadings(ini, fin);
    // Four columns more than before, with the box on again and the final kind changed from 2 to 4.
    EXPECT_EQ(main().HGModel->columnCount(), 9);
    // A plain QModelIndex is good only until the rows change, so it is used before InsertRowAt and
    // not after. Greek text is written to check that it comes back whole.
    const QModelIndex cell = main().HGModel->index(1, 0);
    EXPECT_TRUE(main().HGModel->setData(cell, QStringLiteral("Σ2")));
    EXPECT_EQ(main().HGModel->data(cell).toString(), QStringLiteral("Σ2"));
    wb().InsertRowAt(1);
    EXPECT_EQ(main().HGModel->rowCount(), 3);
}

}  // namespace
}  // namespace tessaro::ui_test
