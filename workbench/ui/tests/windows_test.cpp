// The file commands through their dialogs, the settings window, the
// coefficient table window and the help.
#include "app_fixture.h"

#include "data/testing/read_only_folder.h"

#include "workbench/report/report_preview.h"
#include "workbench/ui/egsa_window.h"
#include "workbench/ui/help_viewer.h"
#include "workbench/ui/point_grid_model.h"
#include "workbench/ui/prompt_line_edit.h"
#include "workbench/ui/settings_window.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace tessaro::ui_test {
namespace {

using WindowsTest = AppTest;

// Writes the bytes exactly as given, with no line-end translation, so CR LF and Windows-1253 input
// reach the program unchanged. QFile's destructor closes the file on return, so a later read sees
// all of it. A failed ASSERT leaves just this helper, not the calling test, and needs the void
// return type.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Takes the column before the row, counted from 1: column 2, row 2 is the second coordinate of the
// second point. Callers trim the result, so padding does not count in their comparisons.
QString Cell(Workbench& wb, int col, int row) { return QString::fromStdString(std::string(wb.HG().Cell(col, row))); }

TEST_F(WindowsTest, OpenCommandAsksWithItsDialogAndReadsThePointFile) {
    ShowMain();  // reads the settings: defaults, the file is missing
    const QString path = folder.filePath(QStringLiteral("job.txt"));
    // Windows-1253 with CR LF: "ΣυστA" is D3 F5 F3 F4 41.
    WriteBytes(path, QByteArray("$ test\r\n"
                                "\xD3\xF5\xF3\xF4" "A UTM 3\r\n"
                                "\xD3\xF5\xF3\xF4" "B HATT 38 15 -0 30\r\n"
                                "312456.78 4234567.89 120.5\r\n"
                                "312500,10 4234600,20\r\n"));
    // The reply has to be in place before the action is triggered, because the dialog is answered
    // from this list during the trigger; an empty QString stands for cancel.
    dialogs.answers = {path};
    main().OpenAct->trigger();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, QStringLiteral("Εισαγωγή Αρχείου Δεδομένων"));
    EXPECT_EQ(dialogs.asked[0].folder, folder.path());
    EXPECT_EQ(QtFilterFromPipes(dialogs.asked[0].filter),
              QStringLiteral("Αρχεία Εισαγωγής Συντ/νων(*.TXT);;Όλα τα αρχεία (*.*)"));
    // The $ line and the two system lines are not points: of the five lines in the file, two
    // count.
    EXPECT_EQ(main().Sp1->value(), 2);
    EXPECT_EQ(main().Label4->text(), QStringLiteral("Αρχείο job.txt"));
    EXPECT_EQ(Cell(wb(), 1, 1).trimmed(), QStringLiteral("312,456.780"));
    // The file gives 4234600,20 with a comma, which is read as a decimal mark just like the point
    // in the row before; the grid then shows three decimals and grouping commas.
    EXPECT_EQ(Cell(wb(), 2, 2).trimmed(), QStringLiteral("4,234,600.200"));
    EXPECT_EQ(main().HGModel->BandText(1), QStringLiteral("UTM\n(λο=3.000)"));
    // gtest evaluates the streamed text only when the check fails, so shown[0] is not touched
    // while the list is empty.
    EXPECT_TRUE(prompter.shown.empty()) << prompter.shown[0].text;

    // The next dialog starts in the file's folder; cancel changes nothing.
    dialogs.answers = {QString()};
    main().OpenLidraAct->trigger();
    // Requests pile up in asked over the whole test, so index 1 is the second dialog.
    EXPECT_EQ(dialogs.asked[1].title, QStringLiteral("Εισαγωγή Αρχείου Συντεταγμένων απο Lidra2"));
    EXPECT_EQ(dialogs.asked[1].folder, folder.path() + QLatin1Char('/'));
    EXPECT_EQ(main().Sp1->value(), 2);
}

TEST_F(WindowsTest, ExportWritesTheResultFileChosenInTheSaveDialog) {
    ShowMain();
    SystType& ini = wb().Sets().InitialSet;
    SystType& fin = wb().Sets().FinalSet;
    // Both systems get the same Kind and Lo, so the conversion must give back what was typed:
    // 312456.78 comes out as 312456.780, and the expected text needs no projection arithmetic.
    ini.Kind = 1;
    ini.Lo = 3;
    fin.Kind = 1;
    fin.Lo = 3;
    wb().SetSp1(1);
    wb().EditCell(1, 1, "312456.78");
    wb().EditCell(2, 1, "4234567.89");
    // The conversion has to run before the export, which writes the coordinates in the final
    // system.
    main().ConvertAct->trigger();
    const QString out = folder.filePath(QStringLiteral("result.OUT"));
    dialogs.answers = {out};
    main().ToAsciiAct->trigger();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, QStringLiteral(" Εξαγωγή σε Αρχείο των Συντεταγμένων στο Τελικό Σύστημα"));
    EXPECT_EQ(dialogs.asked[0].defaultSuffix, QStringLiteral("inp"));
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Only the start and the end of the file are compared, so the heading between them is free to
    // vary. The last line has the row number and both coordinates with three decimals, and ends in
    // CR LF.
    EXPECT_TRUE(bytes.endsWith("1 312456.780 4234567.890\r\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.startsWith("$ ")) << bytes.toStdString();

    // The exchange formats are offered by file type; a .dxf name writes a
    // drawing.
    EXPECT_TRUE(QtFilterFromPipes(dialogs.asked[0].filter).contains(QStringLiteral(";;DXF (*.dxf);;")));
    const QString dxf = folder.filePath(QStringLiteral("result.dxf"));
    dialogs.answers = {dxf};
    main().ToAsciiAct->trigger();
    QFile drawing(dxf);
    ASSERT_TRUE(drawing.open(QIODevice::ReadOnly));
    EXPECT_TRUE(drawing.readAll().contains("AcDbPoint"));
    EXPECT_TRUE(prompter.shown.empty()) << prompter.shown[0].text;
}

// A suffix comes only from a filter with a single pattern and a literal extension, and keeps its
// case: *.OUT gives OUT. A wildcard extension, two patterns or no pattern give an empty suffix,
// since none of them settles on one extension.
TEST(SaveDialogFilter, AFixedFileTypeGivesTheDefaultExtension) {
    const struct {
        const char* filter;
        const char* suffix;
    } cases[] = {
        {"GeoJSON (*.geojson)", "geojson"},
        {"Αρχεία Εξααγωγής Συντ/νων(*.OUT)", "OUT"},
        {"Όλα τα αρχεία (*.*)", ""},
        {"Two (*.a *.b)", ""},
        {"No pattern", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DefaultSuffixOfFilter(QString::fromUtf8(c.filter)), QString::fromUtf8(c.suffix)) << c.filter;
    }
}

TEST(SaveDialogFilter, ATypedNameTakesTheExtensionOfTheTypeShownFirst) {
    QTemporaryDir dir;
    QtFileDialogs dialogs;
    // The user types a bare name into the real dialog and presses Enter.
    QTimer::singleShot(300, [] {
        // SaveFile blocks in the dialog's own event loop, so the timer is set before the call and
        // this callback runs inside that loop. A failed ASSERT here leaves just the callback.
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        // This is the object name of the name field in Qt's own dialog; a native platform dialog
        // has no such child, so the test depends on Qt's dialog being used.
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        QTest::keyClicks(name, QStringLiteral("athens_out"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    const QString path = dialogs.SaveFile(
        {QStringLiteral("Εξαγωγή"), dir.path(), QString::fromUtf8(kExportDialogFilter), QStringLiteral("inp")});
    // The request proposes inp as the default suffix, yet the bare name ends in OUT: the file type
    // shown in the dialog outranks the proposal.
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("athens_out.OUT"));
}

// The steps build on each other, and the number of decimals traces them: 3 by default, 4 applied,
// 2 refused, 2 saved, 1 set in memory, 2 loaded again.
TEST_F(WindowsTest, SettingsWindowShowsAppliesAndRefusesEqualSeparators) {
    ShowMain();
    main().SettingsAct->trigger();
    auto* set = qobject_cast<TSetF*>(app->Windows().WindowOf(kSettingsWindowId));
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->windowTitle(), QStringLiteral(" Ρυθμίσεις Προγράμματος"));
    EXPECT_TRUE(set->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(set->Pages->currentIndex(), 1);  // the results page first
    EXPECT_EQ(set->Pages->tabText(0), QStringLiteral("Αρχείου Δεδομένων"));
    EXPECT_EQ(set->Pages->tabText(1), QStringLiteral("Αρχείου Αποτελεσμ."));
    EXPECT_EQ(set->Pages->tabPosition(), QTabWidget::West);
    EXPECT_EQ(set->CurrentHelpTopic(), 1006);
    // The defaults of a missing Settings.ini, shown.
    EXPECT_EQ(set->EditN2->text(), QStringLiteral("$"));
    EXPECT_EQ(set->EditN3->text(), QStringLiteral("ΣυστA"));
    EXPECT_EQ(set->ComboDec->currentText(), QStringLiteral("Τελεία"));
    EXPECT_EQ(set->ComboThous->currentText(), QStringLiteral("Κανείς"));
    EXPECT_EQ(set->DecimNum->value(), 3);
    EXPECT_EQ(set->EditN5->prompt(), QStringLiteral("<κενό>"));

    // The help topic follows the page in view: 1006 for the results, 1005 for the data file.
    set->Pages->setCurrentIndex(0);
    EXPECT_EQ(set->CurrentHelpTopic(), 1005);

    // Apply: four decimals and a comma as the decimal character.
    set->DecimNum->setValue(4);
    set->ComboDec->setCurrentIndex(0);  // Κόμμα
    QTest::mouseClick(set->Apply, Qt::LeftButton);
    EXPECT_EQ(app->Settings().ExpNoDec, 4);
    // The format keeps its own comma and point whatever marks the user picks: four decimals give
    // four zeros after the point, and the chosen decimal comma is held apart in ExpDec.
    EXPECT_EQ(app->Settings().ExpFormat, "#,0.0000");
    EXPECT_EQ(app->Settings().ExpDec, U',');

    // Both lists on the comma: refused, nothing changes, the window stays.
    set->ComboThous->setCurrentIndex(2);  // Κόμμα
    set->DecimNum->setValue(2);
    QTest::mouseClick(set->Apply, Qt::LeftButton);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text,
              "Εχει επιλεγεί το κόμμα σαν διαχωριστικό ΚΑΙ για τις χιλιάδες ΚΑΙ για τους δεκαδικούς\r"
              "Αλλάξτε μια απο τις δύο επιλογές");
    // A refusal covers the whole set: the spin box already shows 2, but the settings keep the 4
    // applied before.
    EXPECT_EQ(app->Settings().ExpNoDec, 4);
    EXPECT_TRUE(set->isVisible());

    // Saved as default and read back by a restored window.
    set->ComboThous->setCurrentIndex(1);  // Τελεία
    // No Apply comes before this click, so the 2 decimals and the thousands point are taken from
    // the controls. With a point for thousands and a comma for decimals the two marks no longer
    // clash.
    QTest::mouseClick(set->SaveSet, Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("Settings.ini"))));
    QPointer<TSetF> guard = set;
    QTest::mouseClick(set->OK, Qt::LeftButton);
    // Deletion on close is only posted as an event. No event loop is running here to deliver it,
    // so the test sends it before looking at the guard.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    // Differs from the saved 2, so the check after LoadSet can pass only if the file was read.
    app->Settings().ExpNoDec = 1;
    main().SettingsAct->trigger();
    set = qobject_cast<TSetF*>(app->Windows().WindowOf(kSettingsWindowId));
    QTest::mouseClick(set->LoadSet, Qt::LeftButton);
    EXPECT_EQ(app->Settings().ExpNoDec, 2);
    EXPECT_EQ(set->DecimNum->value(), 2);
    EXPECT_EQ(set->ComboThous->currentText(), QStringLiteral("Τελεία"));
    // A second opening brings the same window.
    main().SettingsAct->trigger();
    EXPECT_EQ(app->Windows().WindowOf(kSettingsWindowId), set);
}

// An installed program cannot write its own folder: "Αποθήκευση ως Default"
// keeps the settings in the user's Settings.ini, which the next start reads.
TEST_F(WindowsTest, SavedDefaultsGoToTheUsersFileWhenTheProgramFolderIsReadOnly) {
    QTemporaryDir home;
    ProgramSetup setup;
    setup.programFolder = folder.path();
    setup.userSettingsFolder = home.filePath(QStringLiteral(".config/tessaro"));
    const auto start = [&] {
        app.reset();
        // Carries out deletions still pending from the old program before the next one is built,
        // so that no old window lives on beside the new ones.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app = std::make_unique<WorkbenchApp>(prompter, dialogs, setup, &table, &table);
        ShowMain();
    };
    // Stays in scope across both starts, so each runs with the same program folder; where the
    // folder cannot be made read-only the test is skipped, not failed.
    testing::ReadOnlyFolder readOnly(folder.path().toStdString());
    if (!readOnly.Made()) GTEST_SKIP() << "no way to make a read-only folder here";
    start();
    main().SettingsAct->trigger();
    auto* set = qobject_cast<TSetF*>(app->Windows().WindowOf(kSettingsWindowId));
    ASSERT_NE(set, nullptr);
    set->DecimNum->setValue(2);
    QTest::mouseClick(set->SaveSet, Qt::LeftButton);
    EXPECT_TRUE(prompter.shown.empty()) << prompter.shown[0].text;
    EXPECT_TRUE(QFile::exists(setup.userSettingsFolder + QStringLiteral("/Settings.ini")));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("Settings.ini"))));

    start();
    // The default is 3 decimals, so a freshly started program can show 2 only by reading the file
    // in the user's folder.
    EXPECT_EQ(app->Settings().ExpNoDec, 2);
}

TEST_F(WindowsTest, CoefficientTableWindowListsMemTInItsActiveOrder) {
    CoefRow a;
    a.intkod = 1;
    a.f = "40o 45";
    a.l = "+1o 15";
    a.kod = 12;
    a.periox = "Άβδηρα";
    a.a = {581578.39, 0.999646, -0.0109579, 9.00E-010, -1.95E-009, -3.30E-010};
    a.b = {4511242.6, 0.0110169, 0.9995749, 3.00E-011, 1.61E-009, 1.26E-009};
    CoefRow b = a;
    b.intkod = 2;
    // The rows sort in opposite ways: by area Άβδηρα precedes Ζάκυνθος, by code 5 precedes 12. The
    // name in row 0 therefore tells which order is active.
    b.kod = 5;
    b.periox = "Ζάκυνθος";
    app->MemT().AddRow(a);
    app->MemT().AddRow(b);

    ShowMain();
    main().TableAct->trigger();
    auto* egsa = qobject_cast<TEgsaF*>(app->Windows().WindowOf(window_id::kCoefficientTable));
    ASSERT_NE(egsa, nullptr);
    EXPECT_EQ(egsa->windowTitle(), QStringLiteral(" Συντελεστές Πολυωνύμων Μετατροπής απο HATT σε Ε.Γ.Σ.Α."));
    // Stays attached to the model for the rest of the test, so the re-listing by code further down
    // is checked as well; Fatal ends the run at the first inconsistency.
    QAbstractItemModelTester tester(egsa->TableModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModel* m = egsa->TableModel();
    ASSERT_EQ(m->columnCount(), 17);
    EXPECT_EQ(m->headerData(3, Qt::Horizontal).toString(), QStringLiteral("κωδικός"));
    EXPECT_EQ(m->headerData(4, Qt::Horizontal).toString(), QStringLiteral("περιοχή"));
    EXPECT_EQ(m->headerData(6, Qt::Horizontal).toString(), QStringLiteral("b0"));
    // The design widths at least; wider where a title or a name would be cut.
    EXPECT_EQ(egsa->View()->columnWidth(1), 69);
    EXPECT_GE(egsa->View()->columnWidth(4), 118);
    const QFontMetrics fm(egsa->View()->font());
    EXPECT_GE(egsa->View()->columnWidth(4), fm.horizontalAdvance(QStringLiteral("Ζάκυνθος")));
    // By area name after loading; a0 and b0 with two decimals, the rest general.
    EXPECT_EQ(m->data(m->index(0, 4)).toString(), QStringLiteral("Άβδηρα"));
    EXPECT_EQ(m->data(m->index(0, 5)).toString(), QStringLiteral("581578.39"));
    EXPECT_EQ(m->data(m->index(0, 6)).toString(), QStringLiteral("4511242.60"));
    EXPECT_EQ(m->data(m->index(0, 7)).toString(), QStringLiteral("0.999646"));
    EXPECT_EQ(m->data(m->index(0, 11)).toString(), QStringLiteral("9E-10"));
    // A lookup by code elsewhere re-lists the rows by code.
    app->MemT().LocateByCode(5);
    EXPECT_EQ(m->data(m->index(0, 4)).toString(), QStringLiteral("Ζάκυνθος"));
    main().TableAct->trigger();
    EXPECT_EQ(app->Windows().WindowOf(window_id::kCoefficientTable), egsa);
}

TEST_F(WindowsTest, CoefficientTableWritesNumbersWithTheUsersDecimalMark) {
    // A Greek desktop: decimal comma, grouping point (the grid shows the same).
    SetRegionalSample("1.500,3");
    // Has to come after the sample is set, since the marks are taken from it.
    CaptureSeparators();
    CoefRow a;
    a.intkod = 1;
    a.f = "40o 45";
    a.l = "+1o 15";
    a.kod = 12;
    a.periox = "Άβδηρα";
    a.a = {581578.39, 0.999646, -0.0109579, 9.00E-010, -1.95E-009, -3.30E-010};
    a.b = {4511242.6, 0.0110169, 0.9995749, 3.00E-011, 1.61E-009, 1.26E-009};
    app->MemT().AddRow(a);
    ShowMain();
    main().TableAct->trigger();
    auto* egsa = qobject_cast<TEgsaF*>(app->Windows().WindowOf(window_id::kCoefficientTable));
    ASSERT_NE(egsa, nullptr);
    QAbstractItemModel* m = egsa->TableModel();
    // The texts carry the decimal comma but no grouping mark: 4511242.6 gives 4511242,60.
    // Exponents lose their leading zeros, so 1.26E-009 gives 1,26E-9, while 9E-10 has no mark to
    // change.
    const struct {
        int column;
        const char* text;
    } cases[] = {{5, "581578,39"}, {6, "4511242,60"}, {7, "0,999646"}, {9, "-0,0109579"}, {11, "9E-10"},
                 {16, "1,26E-9"}};
    for (const auto& c : cases)
        EXPECT_EQ(m->data(m->index(0, c.column)).toString(), QString::fromUtf8(c.text)) << c.column;
}

TEST_F(WindowsTest, HelpOpensAtTopicOneFromTheMainWindowAndAtTheWindowIdElsewhere) {
    WriteBytes(folder.filePath(QStringLiteral("Tessaro.hlp")),
               "@topic 1 Κεντρικό παράθυρο\n<p>main</p>\n@topic 1002 Ορισμός Συστημάτων\n<p>systems</p>\n");
    ShowMain();
    main().HelpAct->trigger();
    EXPECT_EQ(app->Help().CurrentTopic(), 1);
    main().SelSystAct->trigger();
    TMyFormF* dlg = app->Windows().WindowOf(window_id::kSystemDialog);
    QApplication::setActiveWindow(dlg);
    QTest::keyClick(dlg, Qt::Key_F1);
    EXPECT_EQ(app->Help().CurrentTopic(), 1002);
    // This word stands only in the body of topic 1002, so finding it shows that the page itself
    // changed and not just the topic number.
    EXPECT_TRUE(app->Help().Browser()->toPlainText().contains(QStringLiteral("systems")));
}

TEST_F(WindowsTest, HelpFromTheSettingsWindowComesUpAboveIt) {
    WriteBytes(folder.filePath(QStringLiteral("Tessaro.hlp")),
               "@topic 1 Κεντρικό παράθυρο\n<p>main</p>\n@topic 1006 Ρυθμίσεις\n<p>results</p>\n");
    ShowMain();
    main().SettingsAct->trigger();
    TMyFormF* set = app->Windows().WindowOf(kSettingsWindowId);
    ASSERT_NE(set, nullptr);
    QApplication::setActiveWindow(set);
    QTest::keyClick(set, Qt::Key_F1);
    HelpViewer& help = app->Help();
    EXPECT_EQ(help.CurrentTopic(), 1006);
    EXPECT_TRUE(help.isVisible());
    // The settings window stays on top of the others: the help must too, or
    // it opens behind it.
    EXPECT_TRUE(help.windowFlags() & Qt::WindowStaysOnTopHint);
    // With the settings window gone, help is asked for from the main window; the same viewer must
    // then drop the flag it took on.
    set->close();
    QApplication::setActiveWindow(&main());
    main().HelpAct->trigger();
    EXPECT_TRUE(help.isVisible());
    EXPECT_FALSE(help.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(help.CurrentTopic(), 1);
}

TEST_F(WindowsTest, PreviewHelpOpensThePrintingTopicAboveThePreviewAndTakesInput) {
    // The shipped help is used here, not a made-up file, so the words looked for below are checked
    // in the real text.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TESSARO_SHIPPED_HELP), folder.filePath(QStringLiteral("Tessaro.hlp"))));
    ShowMain();
    bool previewSeen = false, helpOnTop = false;
    QString text;
    // Queued before Print is triggered, because the trigger returns only once the modal preview
    // has closed; the callback runs in the preview's event loop.
    QTimer::singleShot(0, [&] {
        auto* preview = dynamic_cast<report::ReportPreview*>(QApplication::activeModalWidget());
        if (!preview) return;
        previewSeen = true;
        preview->Command(QStringLiteral("help"))->trigger();
        HelpViewer& help = app->Help();
        // A modal preview blocks input to the other windows, so being visible is not enough: the
        // help must itself be the active modal window.
        helpOnTop = help.isVisible() && QApplication::activeModalWidget() == &help;
        text = help.Browser()->toPlainText();
        EXPECT_EQ(help.CurrentTopic(), 6);
        // The inner modal window closes first; reject then ends the preview's loop and lets the
        // trigger return. What is checked later has been copied out by now.
        help.close();
        preview->reject();
    });
    main().PrintAct->trigger();
    ASSERT_TRUE(previewSeen);
    EXPECT_TRUE(helpOnTop) << "a plain window over the modal preview would take no clicks";
    for (const char* word : {"προεπισκόπηση", "Πρότυπο", "Αποθήκευση", "Εύρεση", "Rep_03.frf"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
    // From the main window the viewer is an ordinary window again.
    main().HelpAct->trigger();
    EXPECT_EQ(app->Help().windowModality(), Qt::NonModal);
    EXPECT_EQ(app->Help().CurrentTopic(), 1);
}

}  // namespace
}  // namespace tessaro::ui_test
