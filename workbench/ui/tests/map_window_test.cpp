// The map window in the running program: opened from the menu key, one
// window however often it is asked for, following the job, selecting grid
// rows by click, and saving its picture. With TESSARO_MAP_SHOTS set to a
// folder the three sample jobs are also written there as pictures of the
// whole window, to be looked at.
#include "app_fixture.h"

#include "core/system_kind.h"
#include "workbench/model/window_table.h"
#include "workbench/ui/map_window.h"
#include "workbench/ui/point_grid_view.h"
#include "workbench/ui/syst_window.h"
#include "workbench/ui/window_framework.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <thread>

namespace tessaro::ui_test {
namespace {

namespace fs = std::filesystem;

struct Pt {
    const char* x;
    const char* y;
};

class MapWindowTest : public AppTest {
protected:
    MapWindowTest() {
        QFile::copy(QStringLiteral(TESSARO_COASTLINE_FILE), folder.filePath(QStringLiteral("Coastline.txt")));
    }
    void Job(std::int8_t kind, real fo, real lo, std::int8_t finalKind, real ffo, real flo,
             const std::vector<Pt>& points) {
        SystType& ini = wb().Sets().InitialSet;
        SystType& fin = wb().Sets().FinalSet;
        ini.Kind = kind;
        ini.Fo = fo;
        ini.Lo = lo;
        fin.Kind = finalKind;
        fin.Fo = ffo;
        fin.Lo = flo;
        wb().SetSp1(static_cast<int>(points.size()));
        for (std::size_t i = 0; i < points.size(); ++i) {
            wb().EditCell(1, static_cast<int>(i + 1), points[i].x);
            wb().EditCell(2, static_cast<int>(i + 1), points[i].y);
        }
    }
    TMapF* OpenMap() {
        ShowMain();
        QTest::keyClick(&main(), Qt::Key_M, Qt::ControlModifier);
        QApplication::processEvents();
        auto* map = qobject_cast<TMapF*>(app->Windows().WindowOf(window_id::kMap));
        if (map) {
            map->Refresh();
            map->FitToPoints();
        }
        return map;
    }
    void Shot(TMapF* map, const char* name) {
        const QByteArray dir = qgetenv("TESSARO_MAP_SHOTS");
        if (dir.isEmpty()) return;
        QApplication::processEvents();
        map->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name) + ".png");
    }
};

const std::vector<Pt> kAthensUtm = {
    {"190000", "430000"}, {"195000", "436000"}, {"200000", "441000"}, {"205000", "446000"},
    {"198000", "450000"}, {"186000", "444000"}, {"210000", "438000"}, {"215000", "452000"},
};

TEST_F(MapWindowTest, OpensOnceFromCtrlMAndShowsTheJob) {
    Job(skUTM, 0, 0, skHatt, 37.75L, -0.25L, kAthensUtm);
    TMapF* map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->isVisible());
    EXPECT_EQ(map->Job().initial.size(), kAthensUtm.size());
    EXPECT_EQ(map->Job().suspects, 0);
    EXPECT_FALSE(map->StatusLine()->text().contains(QStringLiteral("εκτός")));
    // Asked again, the same window comes to the front.
    main().MapAct->trigger();
    EXPECT_EQ(app->Windows().WindowOf(window_id::kMap), map);
    int maps = 0;
    for (int slot = 1; slot <= TAllWRec::kSlots; ++slot)
        maps += app->Windows().Table().Item(slot).ID == window_id::kMap;
    EXPECT_EQ(maps, 1);
    // Every point is in view after the fit, the land drawn under them.
    const GeoBox v = map->View().Visible();
    for (const MapPoint& p : map->Job().initial) EXPECT_TRUE(v.Contains(p.at));
    Shot(map, "map-athens-utm");
}

TEST_F(MapWindowTest, FollowsTheJobAndMarksASwappedPointInRed) {
    Job(skUTM, 0, 0, skHatt, 37.75L, -0.25L, kAthensUtm);
    TMapF* map = OpenMap();
    ASSERT_NE(map, nullptr);
    wb().SetSp1(static_cast<int>(kAthensUtm.size()) + 1);
    wb().EditCell(1, 9, "440000");  // easting and northing swapped
    wb().EditCell(2, 9, "200000");
    QTRY_COMPARE(map->Job().initial.size(), kAthensUtm.size() + 1);
    EXPECT_EQ(map->Job().suspects, 1);
    EXPECT_TRUE(map->Job().initial.back().suspect);
    EXPECT_TRUE(map->StatusLine()->text().contains(QStringLiteral("1 εκτός περιοχής")));
    map->FitToPoints();
    // Drawn red where it lies: in the sea.
    QImage image = map->Canvas()->grab().toImage();
    const ScreenPoint s = map->View().ToScreen(map->Job().initial.back().at);
    EXPECT_EQ(image.pixelColor(static_cast<int>(s.x), static_cast<int>(s.y)), QColor(kSuspectColour));
    EXPECT_EQ(image.pixelColor(static_cast<int>(s.x) + 12, static_cast<int>(s.y)), QColor(kSeaColour));
    Shot(map, "map-swapped-xy");
}

TEST_F(MapWindowTest, ClickSelectsTheGridRowAndGridSelectionRingsThePoint) {
    Job(skUTM, 0, 0, skHatt, 37.75L, -0.25L, kAthensUtm);
    TMapF* map = OpenMap();
    ASSERT_NE(map, nullptr);
    const MapPoint third = map->Job().initial[2];
    const ScreenPoint s = map->View().ToScreen(third.at);
    // The pointer over it: its position in the initial system, its block's name.
    map->PointerAt(s);
    const QString status = map->StatusLine()->text();
    EXPECT_TRUE(status.contains(QStringLiteral("UTM: X 200000.00  Y 441000.00"))) << status.toStdString();
    EXPECT_TRUE(status.contains(QStringLiteral("HATT: X "))) << status.toStdString();
    EXPECT_TRUE(map->findChild<QLabel*>(QStringLiteral("MapBlockSheets"))->text().startsWith(QStringLiteral("37o 45΄")))
        << map->findChild<QLabel*>(QStringLiteral("MapBlockSheets"))->text().toStdString();
    map->ClickAt({s.x + 2, s.y - 1});
    QSet<int> rows;
    for (const QModelIndex& i : main().HG->selectionModel()->selectedIndexes()) rows.insert(i.row());
    EXPECT_EQ(rows, QSet<int>({2}));
    EXPECT_EQ(map->Layers().selected.at(3), 1);
    auto* m = main().HG->model();
    main().HG->selectionModel()->select(QItemSelection(m->index(5, 0), m->index(5, 1)),
                                        QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(map->Layers().selected.size(), 7u);
    EXPECT_EQ(map->Layers().selected.at(6), 1);
    EXPECT_EQ(map->Layers().selected.at(3), 0);
}

// The pointer's line and the block's sheets come and go with the pointer:
// the map under it must not move (a status line growing by a line would
// shrink the canvas and shift every point by half a line).
TEST_F(MapWindowTest, ThePointerOverTheMapDoesNotMoveIt) {
    Job(skUTM, 0, 0, skHatt, 37.75L, -0.25L, kAthensUtm);
    TMapF* map = OpenMap();
    ASSERT_NE(map, nullptr);
    QApplication::processEvents();
    const QSize canvas = map->Canvas()->size();
    const ScreenPoint before = map->View().ToScreen(map->Job().initial[2].at);
    map->PointerAt(before);
    ASSERT_TRUE(map->StatusLine()->text().contains(QStringLiteral("UTM: X")));
    ASSERT_FALSE(map->findChild<QLabel*>(QStringLiteral("MapBlockSheets"))->text().isEmpty());
    QApplication::processEvents();
    EXPECT_EQ(map->Canvas()->size(), canvas);
    const ScreenPoint after = map->View().ToScreen(map->Job().initial[2].at);
    EXPECT_DOUBLE_EQ(after.x, before.x);
    EXPECT_DOUBLE_EQ(after.y, before.y);
}

TEST_F(MapWindowTest, TheSystemDialogShowsTheJobOnTheMap) {
    Job(skUTM, 0, 0, skHatt, 37.75L, -0.25L, kAthensUtm);
    ShowMain();
    main().SelSystAct->trigger();
    auto* dialog = qobject_cast<TSystF*>(app->Windows().WindowOf(window_id::kSystemDialog));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->ShowMapButton->isVisible());
    EXPECT_EQ(app->Windows().WindowOf(window_id::kMap), nullptr);
    QTest::mouseClick(dialog->ShowMapButton, Qt::LeftButton);
    auto* map = qobject_cast<TMapF*>(app->Windows().WindowOf(window_id::kMap));
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->isVisible());
    EXPECT_EQ(map->Job().initial.size(), kAthensUtm.size());
}

// The printout ends with the map while the map window is open.
TEST_F(MapWindowTest, ThePrintoutEndsWithTheMapPage) {
    Job(skUTM, 0, 0, skHatt, 37.75L, -0.25L, kAthensUtm);
    EXPECT_FALSE(app->MapPage());
    ASSERT_NE(OpenMap(), nullptr);
    const report::LastPage mapPage = app->MapPage();
    ASSERT_TRUE(mapPage);
    int drawn = 0;
    report::PaintOptions options;
    options.lastPage = [&](QPainter& p, const QRectF& page) {
        ++drawn;
        EXPECT_GT(page.width(), 1000);  // the printer's pixels, not the window's
        mapPage(p, page);
    };
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = folder.filePath(QStringLiteral("printout.pdf"));
    printer.setOutputFileName(pdf);
    report::PreparedReport none;
    EXPECT_EQ(report::PrintPages(printer, none, 0, -1, options), report::PrintOutcome::Done);
    EXPECT_EQ(drawn, 1);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type /Page\\b"))), 1);
}

// The printed map is the window's picture made larger, text and all: the
// share of dark pixels (names, labels, points) stays near what it is on
// screen (the heading, the frame and text without greyed edges add a little;
// text sized for the printer and then scaled again covers the page).
TEST_F(MapWindowTest, ThePrintedMapPageKeepsTheWindowsProportions) {
    Job(skUTM, 0, 0, skHatt, 37.75L, -0.25L, kAthensUtm);
    TMapF* map = OpenMap();
    ASSERT_NE(map, nullptr);
    auto darkShare = [](const QImage& image) {
        qint64 dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 100;
        return static_cast<double>(dark) / (static_cast<double>(image.width()) * image.height());
    };
    const double onScreen = darkShare(map->Canvas()->grab().toImage());
    ASSERT_GT(onScreen, 0.0);
    // A4 across at 300 dpi, as a printer's page.
    QImage page(3508, 2480, QImage::Format_RGB32);
    page.setDotsPerMeterX(11811);
    page.setDotsPerMeterY(11811);
    page.fill(Qt::white);
    {
        QPainter p(&page);
        map->PaintPage(p, QRectF(0, 0, page.width(), page.height()));
    }
    const double onPaper = darkShare(page);
    EXPECT_GT(onPaper, 0.3 * onScreen);
    EXPECT_LT(onPaper, 4 * onScreen);
    Shot(map, "map-print-window");
    if (const QByteArray dir = qgetenv("TESSARO_MAP_SHOTS"); !dir.isEmpty())
        page.save(QString::fromLocal8Bit(dir) + QStringLiteral("/map-print-page.png"));
}

// A Hatt job on Samos, on its sheet's block, saved in each picture format.
TEST_F(MapWindowTest, HattJobOnSamosIsSavedAsPngPdfAndSvg) {
    Job(skHatt, 37.75L, 2.75L, skUTM, 0, 3,
        {{"20600", "4400"}, {"30000", "0"}, {"45000", "800"}, {"41700", "-6700"}, {"35000", "3000"},
         {"25000", "-2000"}});
    TMapF* map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->Job().suspects, 0);
    EXPECT_EQ(map->Job().sheetBlocks, (std::vector<SheetOrigin>{{37 * 60 + 45, 2 * 60 + 45}}));
    for (const MapPoint& p : map->Job().initial) {
        EXPECT_GT(p.at.lon, 26.5);
        EXPECT_LT(p.at.lon, 27.1);
    }
    Shot(map, "map-samos-hatt");

    QStringList kinds = {QStringLiteral("png"), QStringLiteral("pdf")};
#if TESSARO_HAVE_QTSVG
    kinds << QStringLiteral("svg");
#endif
    for (const QString& kind : kinds) {
        const QString path = folder.filePath(QStringLiteral("map.") + kind);
        QString error;
        ASSERT_TRUE(SaveMapPicture(path, map->View(), map->Layers(), error)) << error.toStdString();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray head = f.read(8);
        const char* magic = kind == QLatin1String("png") ? "\x89PNG" : kind == QLatin1String("pdf") ? "%PDF" : "<?xml";
        EXPECT_TRUE(head.startsWith(magic)) << kind.toStdString();
    }
    const QImage png(folder.filePath(QStringLiteral("map.png")));
    EXPECT_EQ(png.size(), QSize(map->View().Width(), map->View().Height()));

    // An unknown type or an unwritable place leaves nothing behind.
    QString error;
    EXPECT_FALSE(SaveMapPicture(folder.filePath(QStringLiteral("map.bmpx")), map->View(), map->Layers(), error));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("map.bmpx"))));
    EXPECT_FALSE(SaveMapPicture(folder.filePath(QStringLiteral("no/such/map.png")), map->View(), map->Layers(), error));
    EXPECT_FALSE(error.isEmpty());
}

// The save button asks through the program's dialog, starting where the
// job's results go; a name typed without an extension is saved as a PNG,
// and the next save starts in the folder of the last picture.
TEST_F(MapWindowTest, TheSaveButtonGivesATypedNameItsExtension) {
    Job(skUTM, 0, 0, skHatt, 37.75L, -0.25L, kAthensUtm);
    TMapF* map = OpenMap();
    ASSERT_NE(map, nullptr);
    auto* save = map->findChild<QPushButton*>(QStringLiteral("MapSave"));
    ASSERT_NE(save, nullptr);
    QDir(folder.path()).mkdir(QStringLiteral("pictures"));
    const QString typed = folder.filePath(QStringLiteral("pictures/athens"));
    dialogs.answers = {typed, folder.filePath(QStringLiteral("pictures/athens.pdf"))};
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].defaultSuffix, QStringLiteral("png"));
    EXPECT_TRUE(dialogs.asked[0].filter.contains(QStringLiteral("*.pdf")));
    EXPECT_FALSE(QFile::exists(typed));
    QFile png(typed + QStringLiteral(".png"));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    EXPECT_TRUE(png.read(4).startsWith("\x89PNG"));
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_EQ(QDir(dialogs.asked[1].folder), QDir(folder.filePath(QStringLiteral("pictures"))));
    QFile pdf(folder.filePath(QStringLiteral("pictures/athens.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(4).startsWith("%PDF"));
    EXPECT_TRUE(prompter.shown.empty());
}

// Saving over an older picture: the file replaced whole with its mode kept,
// a write that fails part way leaving the older file as it was, and a FIFO
// written in place rather than replaced.
TEST_F(MapWindowTest, SavingReplacesTheOldPictureSafely) {
    Job(skUTM, 0, 0, skHatt, 37.75L, -0.25L, kAthensUtm);
    TMapF* map = OpenMap();
    ASSERT_NE(map, nullptr);
    const std::filesystem::path dir = folder.path().toStdString();
    const QString png = folder.filePath(QStringLiteral("old.png"));
    const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    auto oldFile = [&] {
        QFile f(png);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old picture");
        f.close();
        fs::permissions(png.toStdString(), mode);
    };
    auto contents = [&] {
        QFile f(png);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    auto files = [&] {
        return static_cast<int>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    };
    oldFile();
    const int before = files();
    QString error;
    ASSERT_TRUE(SaveMapPicture(png, map->View(), map->Layers(), error)) << error.toStdString();
    EXPECT_TRUE(contents().startsWith("\x89PNG"));
    EXPECT_EQ(fs::status(png.toStdString()).permissions(), mode);
    EXPECT_EQ(files(), before);

    // The disk fills part way through: the older picture stays, no
    // temporary file is left beside it.
    oldFile();
    struct rlimit was {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &was), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = was;
    small.rlim_cur = 512;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = SaveMapPicture(png, map->View(), map->Layers(), error);
    setrlimit(RLIMIT_FSIZE, &was);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(error.contains(png)) << error.toStdString();
    EXPECT_EQ(contents(), QByteArray("old picture"));
    EXPECT_EQ(fs::status(png.toStdString()).permissions(), mode);
    EXPECT_EQ(files(), before);

    // An unknown type leaves the older file too.
    const QString odd = folder.filePath(QStringLiteral("old.bmpx"));
    QFile::copy(png, odd);
    EXPECT_FALSE(SaveMapPicture(odd, map->View(), map->Layers(), error));
    QFile oddFile(odd);
    ASSERT_TRUE(oddFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(oddFile.readAll(), QByteArray("old picture"));

    // A FIFO is written in place, and stays a FIFO.
    const std::string fifo = (dir / "pipe.png").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    QByteArray received;
    std::thread reader([&] {
        QFile f(QString::fromStdString(fifo));
        if (f.open(QIODevice::ReadOnly)) received = f.readAll();
    });
    EXPECT_TRUE(SaveMapPicture(QString::fromStdString(fifo), map->View(), map->Layers(), error)) << error.toStdString();
    reader.join();
    EXPECT_TRUE(received.startsWith("\x89PNG"));
    EXPECT_TRUE(fs::is_fifo(fifo));
}

}  // namespace
}  // namespace tessaro::ui_test
