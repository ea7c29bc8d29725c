// The map window as a user meets it: the program with its real coefficient
// table and coastline on an X server with a window manager, driven by real
// key presses, clicks, wheel turns and drags (xdotool), and checked on the
// screen's own pixels. xvfb/map_window.sh runs it under Xvfb and openbox;
// with TESSARO_MAP_SHOTS set to a folder, the windows are also saved there
// as pictures to be looked at.
#include "core/number_text.h"
#include "core/system_kind.h"
#include "core/testing/scripted_prompter.h"
#include "workbench/model/window_table.h"
#include "workbench/ui/file_dialogs.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/map_window.h"
#include "workbench/ui/point_grid_view.h"
#include "workbench/ui/syst_window.h"
#include "workbench/ui/workbench_app.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

namespace tessaro {
namespace {

struct AnsweringDialogs : FileDialogs {
    std::deque<QString> answers;
    QString OpenFile(const FileDialogRequest&) override { return Next(); }
    QString SaveFile(const FileDialogRequest&) override { return Next(); }
    QString Next() {
        if (answers.empty()) return {};
        QString a = answers.front();
        answers.pop_front();
        return a;
    }
};

// Runs the event loop until `done` holds or `ms` pass.
bool WaitFor(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

void Settle(int ms = 300) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// xdotool, the program's event loop running meanwhile (the window manager
// may wait on the program while xdotool waits on the window manager).
QString Xdo(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    WaitFor([&] { return p.state() == QProcess::NotRunning; }, 15000);
    Settle(150);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

QString Number(double v) { return QString::number(qRound(v)); }

void Activate(QWidget* w) { Xdo({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(w->winId())}); }
void Keys(const QString& keys) { Xdo({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys}); }
void MoveTo(QPoint global) { Xdo({QStringLiteral("mousemove"), Number(global.x()), Number(global.y())}); }
void ClickAt(QPoint global, int button = 1) {
    MoveTo(global);
    Xdo({QStringLiteral("click"), QString::number(button)});
}
QString ActiveXWindow() { return Xdo({QStringLiteral("getactivewindow")}); }

// Points around Athens in the central UTM zone, to the Hatt sheet of
// Athens-Piraeus; `extra` lines are added to the file.
QByteArray AthensFile(const char* finalSystem = "HATT 37 45 -0 15", const char* extra = "") {
    QByteArray f = "\xD3\xF5\xF3\xF4" "A UTM 0\r\n\xD3\xF5\xF3\xF4" "B ";
    f += finalSystem;
    f += "\r\n190000 430000\r\n195000 436000\r\n200000 441000\r\n205000 446000\r\n"
         "198000 450000\r\n186000 444000\r\n210000 438000\r\n215000 452000\r\n";
    f += extra;
    return f;
}

class MapOnScreen : public ::testing::Test {
protected:
    MapOnScreen() {
        SetRegionalSample("1,500.3");
        CaptureSeparators();
        // The program folder: the shipped table and coastline.
        for (const char* name : {"Egsa_Enc.Dat", "Egsa_Enc.Key", "Egsa_Enc.Sum", "Coastline.txt"}) {
            const QString from = QStringLiteral(TESSARO_PROGRAM_FOLDER "/") + QLatin1String(name);
            if (QFile::exists(from)) QFile::copy(from, folder.filePath(QLatin1String(name)));
        }
        ProgramSetup setup;
        setup.programFolder = folder.path();
        setup.helpFile = folder.filePath(QStringLiteral("Tessaro.hlp"));
        app = std::make_unique<WorkbenchApp>(prompter, dialogs, setup);
        app->LoadTable();
        // A job left unsaved is discarded (no box to answer).
        app->SetUnsavedQuestion([] { return Answer::No; });
        main().move(0, 0);
        main().show();
        WaitFor([&] { return main().windowHandle() && main().windowHandle()->isExposed(); });
        Settle(500);
    }
    ~MapOnScreen() override {
        app.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Settle(200);
    }

    TMainF& main() { return app->Main(); }
    Workbench& wb() { return app->Model(); }
    TMapF* Map() { return qobject_cast<TMapF*>(app->Windows().WindowOf(window_id::kMap)); }

    // Opens `contents` as a point file with Ctrl+A in the main window.
    void OpenWithKeys(const QByteArray& contents, const char* name) {
        const QString path = folder.filePath(QLatin1String(name));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contents);
        f.close();
        dialogs.answers = {path};
        Activate(&main());
        Keys(QStringLiteral("ctrl+a"));
        ASSERT_TRUE(WaitFor([&] { return dialogs.answers.empty() && wb().Sets().InitialSet.Count > 0; }));
    }
    // Ctrl+M in the main window: the map, active and drawn.
    TMapF* MapByKeys() {
        Activate(&main());
        Keys(QStringLiteral("ctrl+m"));
        WaitFor([&] { return Map() && QApplication::activeWindow() == Map(); });
        TMapF* map = Map();
        if (map) WaitFor([&] { return map->windowHandle() && map->windowHandle()->isExposed(); });
        Settle(500);
        return map;
    }
    int MapsInTable() {
        int maps = 0;
        for (int slot = 1; slot <= TAllWRec::kSlots; ++slot)
            maps += app->Windows().Table().Item(slot).ID == window_id::kMap;
        return maps;
    }

    QPoint Global(TMapF* map, GeoPoint g) {
        const ScreenPoint s = map->View().ToScreen(g);
        return map->Canvas()->mapToGlobal(QPoint(static_cast<int>(s.x), static_cast<int>(s.y)));
    }
    QImage Screen() {
        Settle(200);
        return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    }
    // The window with its frame, saved where pictures are asked for.
    void Shot(QWidget* w, const char* name) {
        const QByteArray dir = qgetenv("TESSARO_MAP_SHOTS");
        if (dir.isEmpty()) return;
        const QImage screen = Screen();
        screen.copy(w->frameGeometry()).save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name));
    }
    QColor PixelAt(const QImage& screen, QPoint global) { return screen.pixelColor(global); }
    QString Status(TMapF* map) { return map->StatusLine()->text(); }
    QString Hover(TMapF* map) { return map->findChild<QLabel*>(QStringLiteral("MapBlockSheets"))->text(); }

    QTemporaryDir folder;
    testing::ScriptedPrompter prompter;
    AnsweringDialogs dialogs;
    std::unique_ptr<WorkbenchApp> app;
};

// Ctrl+M, the tool bar button and the system dialog's button: one map window
// whichever is used, brought to the front each time; the Athens job on it.
TEST_F(MapOnScreen, AthensUtmJobOpensOnceFromEveryCommand) {
    OpenWithKeys(AthensFile(), "athens.txt");
    TMapF* map = MapByKeys();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(ActiveXWindow(), QString::number(map->winId()));
    ASSERT_EQ(map->Job().initial.size(), 8u);
    EXPECT_TRUE(Status(map).startsWith(QStringLiteral("Σημεία: 8"))) << Status(map).toStdString();
    EXPECT_FALSE(Status(map).contains(QStringLiteral("εκτός")));
    const QImage screen = Screen();
    for (const MapPoint& p : map->Job().initial)
        EXPECT_EQ(PixelAt(screen, Global(map, p.at)), QColor(kPointColour)) << "row " << p.row;

    // The pointer on the third point: its place in the initial system (to
    // the pixel), in the grid of a sheet of its block, and the block's sheets.
    const QPoint third = Global(map, map->Job().initial[2].at);
    MoveTo(third);
    ASSERT_TRUE(WaitFor([&] { return Hover(map).contains(QStringLiteral("Αθήναι-Πειραιεύς")); })) << Hover(map).toStdString();
    const QRegularExpressionMatch utm =
        QRegularExpression(QStringLiteral("UTM: X (\\d+\\.\\d+)  Y (\\d+\\.\\d+)")).match(Status(map));
    ASSERT_TRUE(utm.hasMatch()) << Status(map).toStdString();
    const double pixel = map->View().MetresPerPixel();
    EXPECT_NEAR(utm.captured(1).toDouble(), 200000, 2 * pixel);
    EXPECT_NEAR(utm.captured(2).toDouble(), 441000, 2 * pixel);
    EXPECT_TRUE(Status(map).contains(QStringLiteral("(φύλλο "))) << Status(map).toStdString();
    Shot(map, "map-athens-utm.png");

    // Asked again from the main window: the same window, in front again.
    Activate(&main());
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &main(); }));
    Keys(QStringLiteral("ctrl+m"));
    EXPECT_TRUE(WaitFor([&] { return QApplication::activeWindow() == map; }));
    EXPECT_EQ(Map(), map);
    EXPECT_EQ(MapsInTable(), 1);

    // The tool bar's map button.
    Activate(&main());
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &main(); }));
    QWidget* button = main().ToolBar->widgetForAction(main().MapAct);
    ASSERT_NE(button, nullptr);
    ClickAt(button->mapToGlobal(button->rect().center()));
    EXPECT_TRUE(WaitFor([&] { return QApplication::activeWindow() == map; }));
    EXPECT_EQ(MapsInTable(), 1);

    // The system dialog's "Δείξε στο χάρτη".
    Activate(&main());
    Keys(QStringLiteral("ctrl+d"));
    ASSERT_TRUE(WaitFor([&] { return app->Windows().WindowOf(window_id::kSystemDialog) != nullptr; }));
    auto* dialog = qobject_cast<TSystF*>(app->Windows().WindowOf(window_id::kSystemDialog));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(WaitFor([&] { return dialog->ShowMapButton->isVisible() && QApplication::activeWindow() == dialog; }));
    Settle(300);
    ClickAt(dialog->ShowMapButton->mapToGlobal(dialog->ShowMapButton->rect().center()));
    EXPECT_TRUE(WaitFor([&] { return QApplication::activeWindow() == map; }));
    EXPECT_EQ(ActiveXWindow(), QString::number(map->winId()));
    EXPECT_EQ(MapsInTable(), 1);
}

// A Hatt job on Samos: the points on the island, in the block of their sheet.
TEST_F(MapOnScreen, HattJobOnSamos) {
    OpenWithKeys("\xD3\xF5\xF3\xF4" "A HATT 37 45 2 45\r\n\xD3\xF5\xF3\xF4" "B UTM 3\r\n"
                 "20600 4400\r\n30000 0\r\n45000 800\r\n41700 -6700\r\n35000 3000\r\n25000 -2000\r\n",
                 "samos.txt");
    TMapF* map = MapByKeys();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->Job().initial.size(), 6u);
    EXPECT_EQ(map->Job().suspects, 0);
    EXPECT_EQ(map->Job().sheetBlocks, (std::vector<SheetOrigin>{{37 * 60 + 45, 2 * 60 + 45}}));
    const QImage screen = Screen();
    for (const MapPoint& p : map->Job().initial) {
        EXPECT_EQ(PixelAt(screen, Global(map, p.at)), QColor(kPointColour)) << "row " << p.row;
        EXPECT_GT(p.at.lon, 26.5);
        EXPECT_LT(p.at.lon, 27.1);
    }
    MoveTo(Global(map, map->Job().initial[0].at));
    EXPECT_TRUE(WaitFor([&] { return Hover(map).contains(QStringLiteral("Νέον-Καρλοβάσιον")); }))
        << Hover(map).toStdString();
    EXPECT_TRUE(Status(map).contains(QStringLiteral("HATT: X "))) << Status(map).toStdString();
    Shot(map, "map-samos-hatt.png");
}

// X and Y swapped on one line: that point lies in the sea, far from the
// sheet, drawn red and counted in the status line.
TEST_F(MapOnScreen, SwappedXYIsRedInTheSea) {
    OpenWithKeys(AthensFile("HATT 37 45 -0 15", "440000 200000\r\n"), "swapped.txt");
    TMapF* map = MapByKeys();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->Job().initial.size(), 9u);
    EXPECT_EQ(map->Job().suspects, 1);
    EXPECT_TRUE(Status(map).contains(QStringLiteral("1 εκτός περιοχής"))) << Status(map).toStdString();
    const MapPoint swapped = map->Job().initial.back();
    EXPECT_TRUE(swapped.suspect);
    QImage screen = Screen();
    const QPoint at = Global(map, swapped.at);
    EXPECT_EQ(PixelAt(screen, at), QColor(kSuspectColour));
    EXPECT_EQ(PixelAt(screen, at + QPoint(0, 12)), QColor(kSeaColour));
    for (std::size_t i = 0; i + 1 < map->Job().initial.size(); ++i)
        EXPECT_NE(PixelAt(screen, Global(map, map->Job().initial[i].at)), QColor(kSuspectColour));
    Shot(map, "map-swapped-xy.png");

    // For the manual: the pointer over the Athens points names their block's
    // sheets, the second row selected in the grid is ringed.
    auto* m = main().HG->model();
    main().HG->selectionModel()->select(QItemSelection(m->index(1, 0), m->index(1, 1)),
                                        QItemSelectionModel::ClearAndSelect);
    Activate(map);
    MoveTo(Global(map, map->Job().initial[5].at) + QPoint(0, 14));
    WaitFor([&] { return !Hover(map).isEmpty(); });
    Shot(map, "map-window.png");
}

// Zoom, pan, fit, selection both ways, the picture saved by its button.
TEST_F(MapOnScreen, WheelKeysDragClickAndSave) {
    OpenWithKeys(AthensFile(), "athens.txt");
    TMapF* map = MapByKeys();
    ASSERT_NE(map, nullptr);
    MapView& view = map->View();
    const double fitted = view.Scale();
    const GeoPoint third = map->Job().initial[2].at;
    const QPoint under = Global(map, third);

    // The wheel zooms about the pointer: the point stays under it.
    MoveTo(under);
    Xdo({QStringLiteral("click"), QStringLiteral("4")});
    EXPECT_TRUE(WaitFor([&] { return view.Scale() > fitted * 1.2; })) << view.Scale();
    EXPECT_LE((Global(map, third) - under).manhattanLength(), 2);
    Xdo({QStringLiteral("click"), QStringLiteral("5")});
    EXPECT_TRUE(WaitFor([&] { return std::abs(view.Scale() - fitted) < 1e-6 * fitted; })) << view.Scale();

    // + and − about the middle.
    Keys(QStringLiteral("plus"));
    EXPECT_TRUE(WaitFor([&] { return std::abs(view.Scale() - 1.5 * fitted) < 1e-6 * fitted; })) << view.Scale();
    Keys(QStringLiteral("minus"));
    EXPECT_TRUE(WaitFor([&] { return std::abs(view.Scale() - fitted) < 1e-6 * fitted; })) << view.Scale();

    // A drag carries the map with the pointer; it selects nothing.
    const QPoint from = Global(map, third) + QPoint(40, 40);
    MoveTo(from);
    Xdo({QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int step = 1; step <= 5; ++step) MoveTo(from + QPoint(20 * step, 10 * step));
    Xdo({QStringLiteral("mouseup"), QStringLiteral("1")});
    const QPoint moved = Global(map, third) - under;
    EXPECT_LE((moved - QPoint(100, 50)).manhattanLength(), 2) << moved.x() << "," << moved.y();
    EXPECT_TRUE(main().HG->selectionModel()->selectedIndexes().isEmpty() ||
                main().HG->selectionModel()->selectedIndexes().first().row() != 2);

    // Arrow keys pan by a step; Home fits the points again.
    const QPoint beforeKeys = Global(map, third);
    Keys(QStringLiteral("Left"));
    Keys(QStringLiteral("Up"));
    EXPECT_EQ(Global(map, third) - beforeKeys, QPoint(60, 60));
    Keys(QStringLiteral("Right"));
    EXPECT_EQ(Global(map, third) - beforeKeys, QPoint(0, 60));
    Keys(QStringLiteral("Home"));
    EXPECT_NEAR(view.Scale(), fitted, 1e-6 * fitted);
    EXPECT_EQ(Global(map, third), under);

    // A click on the fifth point selects its grid row; the grid's selection
    // rings the point (black pixels 6 px from its middle).
    ClickAt(Global(map, map->Job().initial[4].at) + QPoint(1, 1));
    ASSERT_TRUE(WaitFor([&] { return !main().HG->selectionModel()->selectedIndexes().isEmpty(); }));
    EXPECT_EQ(main().HG->selectionModel()->selectedIndexes().first().row(), 4);
    auto* m = main().HG->model();
    main().HG->selectionModel()->select(QItemSelection(m->index(6, 0), m->index(6, 1)),
                                        QItemSelectionModel::ClearAndSelect);
    Settle(300);
    const QImage screen = Screen();
    const QPoint seventh = Global(map, map->Job().initial[6].at);
    EXPECT_EQ(qGray(PixelAt(screen, seventh + QPoint(0, 6)).rgb()) < 80 ||
                  qGray(PixelAt(screen, seventh + QPoint(0, -6)).rgb()) < 80,
              true);
    const QPoint fifth = Global(map, map->Job().initial[4].at);
    EXPECT_GT(qGray(PixelAt(screen, fifth + QPoint(0, 6)).rgb()), 80);

    // The save button, a name of each kind.
    auto* save = map->findChild<QPushButton*>(QStringLiteral("MapSave"));
    ASSERT_NE(save, nullptr);
    for (const char* name : {"view.png", "view.svg", "view.pdf"}) {
        const QString path = folder.filePath(QLatin1String(name));
        dialogs.answers = {path};
        ClickAt(save->mapToGlobal(save->rect().center()));
        ASSERT_TRUE(WaitFor([&] { return QFile::exists(path); })) << name;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray head = f.read(5);
        EXPECT_TRUE(head.startsWith("\x89PNG") || head.startsWith("%PDF") || head.startsWith("<?xml")) << name;
        EXPECT_EQ(QFileInfo(path).suffix() == QLatin1String("png"), head.startsWith("\x89PNG")) << name;
    }
    EXPECT_TRUE(prompter.shown.empty());
    // The printout's last page is the map while the window is open.
    EXPECT_TRUE(app->MapPage());
}

// The map follows the job: Convert (the WGS84 final points appear, green),
// New, paste, a change of systems in the system dialog.
TEST_F(MapOnScreen, RedrawsAfterConvertNewPasteAndSystems) {
    OpenWithKeys(AthensFile("WGS84 20"), "gps.txt");
    TMapF* map = MapByKeys();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->Job().finalPoints.empty());
    Activate(&main());
    Keys(QStringLiteral("ctrl+c"));
    ASSERT_TRUE(WaitFor([&] { return map->Job().finalPoints.size() == 8; })) << map->Job().finalPoints.size();
    EXPECT_TRUE(Status(map).contains(QStringLiteral("πράσινα"))) << Status(map).toStdString();
    // Near enough to see the shift: each final point green where it is.
    Activate(map);
    const double fitted = map->View().Scale();
    for (int i = 0; i < 3; ++i) Keys(QStringLiteral("plus"));
    EXPECT_NEAR(map->View().Scale(), 3.375 * fitted, 1e-6 * fitted);
    Settle(300);
    const QImage screen = Screen();
    const QRect canvas(map->Canvas()->mapToGlobal(QPoint(0, 0)), map->Canvas()->size());
    int inView = 0, green = 0;
    for (const MapPoint& f : map->Job().finalPoints) {
        const QPoint at = Global(map, f.at);
        if (!canvas.adjusted(4, 4, -4, -4).contains(at)) continue;
        ++inView;
        green += PixelAt(screen, at) == QColor(kFinalColour);
    }
    EXPECT_GT(inView, 0);
    EXPECT_EQ(green, inView);
    Shot(map, "map-wgs84-shift.png");

    // Another zone in the system dialog: the points move 3 degrees east,
    // far from their sheet, and go red.
    Activate(&main());
    Keys(QStringLiteral("ctrl+d"));
    ASSERT_TRUE(WaitFor([&] { return app->Windows().WindowOf(window_id::kSystemDialog) != nullptr; }));
    auto* dialog = qobject_cast<TSystF*>(app->Windows().WindowOf(window_id::kSystemDialog));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == dialog; }));
    const int east = dialog->ComboUTM->findText(QStringLiteral("+3"));
    ASSERT_GE(east, 0);
    dialog->ComboUTM->setCurrentIndex(east);
    ClickAt(dialog->Apply->mapToGlobal(dialog->Apply->rect().center()));
    EXPECT_TRUE(WaitFor([&] { return map->Job().suspects == 8; }))
        << map->Job().suspects << " zone " << static_cast<double>(wb().Sets().InitialSet.Lo) << " dialog open "
        << (app->Windows().WindowOf(window_id::kSystemDialog) != nullptr) << " lon "
        << map->Job().initial[0].at.lon << " shown " << prompter.Texts().size();
    EXPECT_TRUE(Status(map).contains(QStringLiteral("8 εκτός"))) << Status(map).toStdString();

    // New: an empty map.
    Activate(&main());
    Keys(QStringLiteral("ctrl+n"));
    EXPECT_TRUE(WaitFor([&] { return map->Job().initial.empty(); })) << map->Job().initial.size();
    EXPECT_TRUE(Status(map).startsWith(QStringLiteral("Σημεία: 0"))) << Status(map).toStdString();

    // Two points pasted into the grid's first cell.
    QGuiApplication::clipboard()->setText(QStringLiteral("200000\t441000\n205000\t446000\n"));
    const QModelIndex first = main().HG->model()->index(0, 1);  // the first point's X
    main().HG->setCurrentIndex(first);
    Activate(&main());
    main().HG->setFocus();
    Keys(QStringLiteral("ctrl+v"));
    EXPECT_TRUE(WaitFor([&] { return map->Job().initial.size() + static_cast<std::size_t>(map->Job().unplaced) == 2; }))
        << map->Job().initial.size() << " " << map->Job().unplaced << " " << wb().HG().Cell(1, 1);
}

}  // namespace
}  // namespace tessaro
