// tessaro-tour: runs the desktop program's windows on a small sample job and
// saves a picture of each (scripts/screenshots runs it under Xvfb).
#include "workbench/app/process_memory.h"

#include "core/number_text.h"
#include "core/system_kind.h"
#include "data/table/sheet_lookup.h"
#include "workbench/report/page_painter.h"
#include "workbench/report/report_preview.h"
#include "workbench/model/settings_form.h"
#include "workbench/ui/antis_window.h"
#include "workbench/ui/file_dialogs.h"
#include "workbench/ui/greek_file_columns.h"
#include "workbench/ui/help_viewer.h"
#include "workbench/ui/info_window.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/point_grid_view.h"
#include "workbench/ui/map_window.h"
#include "workbench/ui/qt_greek.h"
#include "workbench/ui/syst_window.h"
#include "workbench/ui/workbench_app.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QFileDialog>
#include <QProgressDialog>
#include <QWindow>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <ctime>
#endif

namespace {

using namespace tessaro;

// Nobody answers boxes on the tour: each is printed and gets its safe answer.
class PrintingPrompter : public Prompter {
public:
    Answer ShowMessage(const std::string& text, IconKind, ButtonSet buttons) override {
        std::fprintf(stderr, "tessaro-tour: message: %s\n", text.c_str());
        return buttons == ButtonSet::Ok ? Answer::Ok : buttons == ButtonSet::YesNo ? Answer::No : Answer::Cancel;
    }
    void ShowSystemDialog() override {}
};

class NoDialogs : public FileDialogs {
public:
    QString answer;
    QString OpenFile(const FileDialogRequest&) override { return answer; }
    QString SaveFile(const FileDialogRequest&) override { return answer; }
};

// Processor time of the whole program so far, in ms: on a shared machine
// the wall-clock figures follow the load, this far less.
long long ProcessorMs() {
#ifdef _WIN32
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0;
    const auto ticks = [](const FILETIME& f) { return (static_cast<long long>(f.dwHighDateTime) << 32) | f.dwLowDateTime; };
    return (ticks(kernel) + ticks(user)) / 10000;  // 100 ns units
#else
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
#endif
}

void Settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

unsigned long long Megabytes(std::uint64_t bytes) { return (bytes + (1u << 19)) >> 20; }

// How long one repaint of the grid's visible cells takes with the grid
// scrolled to its first, middle and last rows (the slowest of three each).
void PrintGridPaintTimes(PointGridView& view) {
    QAbstractItemModel* model = view.model();
    if (!model || model->rowCount() == 0) return;
    const int rows = model->rowCount();
    std::printf("grid repaint:");
    for (const auto& [where, row] : {std::pair{"top", 0}, std::pair{"middle", rows / 2}, std::pair{"end", rows - 1}}) {
        view.scrollTo(model->index(row, 0), QAbstractItemView::PositionAtCenter);
        Settle();
        qint64 slowest = 0;
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer t;
            t.start();
            view.viewport()->repaint();
            slowest = std::max(slowest, t.nsecsElapsed());
        }
        std::printf(" %s %.1f ms", where, static_cast<double>(slowest) / 1e6);
    }
    std::printf("\n");
}

// --timing N: a job of N points opened, converted UTM -> grid with the
// intermediate systems, checked back where it can be and exported, through
// the real windows; prints how long each took, how long the grid takes to
// repaint, and the program's peak memory and what it keeps after New.
int Timing(int n, WorkbenchApp& program, NoDialogs& dialogs) {
    const QString folder = QDir::tempPath();
    const QString in = folder + QStringLiteral("/tessaro-timing.txt");
    {
        QFile f(in);
        if (!f.open(QIODevice::WriteOnly)) return 1;
        f.write("\xD3\xF5\xF3\xF4" "A UTM 0\r\n");
        f.write("\xD3\xF5\xF3\xF4" "B EGSA 20\r\n");
        for (int i = 0; i < n; ++i)
            f.write(QStringLiteral("%1 %2 %3\r\n").arg(200000.0 + (i % 500) * 20.0, 0, 'f', 3).arg(420000.0 + (i / 500) * 20.0, 0, 'f', 3).arg(100.0 + i % 7, 0, 'f', 1).toLatin1());
    }
    TMainF& main = program.Main();
    main.show();
    Settle();
    QElapsedTimer t;
    dialogs.answer = in;
    t.start();
    long long cpu = ProcessorMs();
    // Each figure as it comes, also into a pipe.
    const auto report = [&](const char* what, const std::string& result) {
        const long long nowCpu = ProcessorMs();
        std::printf("%s: %lld ms, processor %lld ms%s\n", what, t.elapsed(), nowCpu - cpu, result.c_str());
        std::fflush(stdout);
        cpu = nowCpu;
        t.restart();
    };
    program.Open();
    Settle();
    report(("open " + std::to_string(program.Model().Sets().InitialSet.Count) + " points").c_str(), "");
    program.Convert();
    Settle();
    report("convert UTM -> grid with intermediate systems", " (" + std::string(program.Model().HG().Cell(7, n)) + ")");
    dialogs.answer = folder + QStringLiteral("/tessaro-timing.OUT");
    program.ToAscii();
    report("export", "");
    PrintGridPaintTimes(*main.HG);
    const std::optional<ProcessMemory> peak = ReadProcessMemory();
    program.New();
    Settle();
    const std::optional<ProcessMemory> afterNew = ReadProcessMemory();
    if (peak && afterNew)
        std::printf("memory: peak %llu MB, after New %llu MB\n", Megabytes(peak->peakResidentBytes),
                    Megabytes(afterNew->residentBytes));
    program.Exit();
    return 0;
}

void Save(QWidget* w, const QString& folder, const QString& name) {
    Settle();
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!w->grab().save(path)) std::fprintf(stderr, "tessaro-tour: cannot write %s\n", qPrintable(path));
    else std::printf("%s\n", qPrintable(path));
}

// The print preview PrintAct opened (modal): saves it and its first page as
// printed, then the preview at its last page and that page as printed (the
// map, while the map window is open), then closes it. Called from the
// preview's own event loop.
void SavePreview(const QString& folder, const report::LastPage& mapPage, int attempt = 0) {
    auto* preview = dynamic_cast<report::ReportPreview*>(QApplication::activeModalWidget());
    if (!preview) {
        if (attempt < 100)
            QTimer::singleShot(20, [folder, mapPage, attempt] { SavePreview(folder, mapPage, attempt + 1); });
        else std::fprintf(stderr, "tessaro-tour: the print preview did not open\n");
        return;
    }
    preview->move(20, 20);
    preview->resize(1180, 820);
    Settle();
    preview->View()->setZoomMode(QPrintPreviewWidget::FitInView);
    Save(preview, folder, QStringLiteral("09-report-preview"));

    const report::PreparedReport& prepared = preview->Report();
    const QSizeF sheet = prepared.layout->OrientedPageSize();  // mm
    const double dpi = 110;
    QImage page(qRound(sheet.width() / 25.4 * dpi), qRound(sheet.height() / 25.4 * dpi), QImage::Format_RGB32);
    page.setDotsPerMeterX(qRound(dpi / 0.0254));
    page.setDotsPerMeterY(qRound(dpi / 0.0254));
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        report::PaintPage(painter, prepared, 0);
    }
    const QString path = folder + QStringLiteral("/10-report-page.png");
    if (!page.save(path)) std::fprintf(stderr, "tessaro-tour: cannot write %s\n", qPrintable(path));
    else std::printf("%s\n", qPrintable(path));

    if (mapPage) {
        preview->View()->setCurrentPage(preview->View()->pageCount());
        Save(preview, folder, QStringLiteral("14-report-preview-map-page"));
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            mapPage(painter, QRectF(0, 0, page.width(), page.height()));
        }
        const QString mapPath = folder + QStringLiteral("/15-report-map-page.png");
        if (!page.save(mapPath)) std::fprintf(stderr, "tessaro-tour: cannot write %s\n", qPrintable(mapPath));
        else std::printf("%s\n", qPrintable(mapPath));
    }
    preview->reject();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const bool timing = argc > 2 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--timing");
    const QString folder = argc > 1 && !timing ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("build/screenshots");
    QDir().mkpath(folder);
    SetRegionalSample("1,500.3");
    CaptureSeparators();
    InstallQtGreek(QCoreApplication::applicationDirPath());
    UseGreekFileColumns();

    PrintingPrompter prompter;
    NoDialogs dialogs;
    ProgramSetup setup;
    setup.programFolder = QCoreApplication::applicationDirPath();
    setup.version = QStringLiteral("1.0.0.0");
    setup.helpFile = setup.programFolder + QStringLiteral("/Tessaro.hlp");
    WorkbenchApp program(prompter, dialogs, setup);
    program.LoadTable();
    if (timing) return Timing(QString::fromLocal8Bit(argv[2]).toInt(), program, dialogs);
    TMainF& main = program.Main();
    main.move(20, 20);
    main.show();
    Save(&main, folder, QStringLiteral("01-main-empty"));

    // A small job typed in: three points near Athens in the central UTM zone,
    // to the Hatt sheet of Athens-Piraeus (37o 45, -0o 15).
    Workbench& wb = program.Model();
    wb.SetSp1(3);
    const char* pts[3][2] = {{"212000.000", "442000.000"}, {"215000.500", "445000.250"}, {"208750.125", "440125.875"}};
    for (int r = 0; r < 3; ++r) {
        wb.EditCell(1, r + 1, pts[r][0]);
        wb.EditCell(2, r + 1, pts[r][1]);
    }
    SystType& ini = wb.Sets().InitialSet;
    SystType& fin = wb.Sets().FinalSet;
    ini.Kind = skUTM;
    ini.Lo = 0;
    fin.Kind = skHatt;
    fin.Fo = 37.75L;
    fin.Lo = -0.25L;
    main.resize(760, 330);
    program.Convert();
    Save(&main, folder, QStringLiteral("02-main-converted"));

    program.SelSyst();
    if (QWidget* w = program.Windows().WindowOf(window_id::kSystemDialog)) {
        w->move(720, 40);
        Save(w, folder, QStringLiteral("03-system-dialog"));
        w->close();
    }
    program.Antis();
    if (QWidget* w = program.Windows().WindowOf(window_id::kInverseCheck)) {
        w->move(40, 380);
        Save(w, folder, QStringLiteral("04-inverse-check"));
    }
    // The same points to the national grid through the sheet's polynomial.
    program.Windows().CloseWindowById(window_id::kInverseCheck);
    fin.Kind = skEgsa;
    FindSheet(program.MemT(), "20", fin, prompter);
    main.resize(980, 330);
    program.Convert();
    Save(&main, folder, QStringLiteral("02b-main-to-egsa"));
    // At the window's first width the grid scrolls to the result.
    main.resize(675, 325);
    // The window system confirms the new size a little later; the grid's
    // viewport has to have it before the conversion scrolls.
    for (QElapsedTimer t; !t.isValid() || t.elapsed() < 300;) {
        if (!t.isValid()) t.start();
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    program.Convert();
    Save(&main, folder, QStringLiteral("02c-main-scrolled-to-result"));

    // Qt's own save dialog, in Greek through the program's catalogue.
    {
        QFileDialog dialog(&main, QString::fromUtf8(kExportDialogTitle), QCoreApplication::applicationDirPath(),
                           QtFilterFromPipes(QString::fromUtf8(kExportDialogFilter)));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.resize(640, 400);
        dialog.show();
        Save(&dialog, folder, QStringLiteral("12-file-dialog"));
    }

    // The job on the map: the three points in the block of their sheet.
    program.ShowMapWindow();
    if (auto* map = qobject_cast<TMapF*>(program.Windows().WindowOf(window_id::kMap))) {
        map->move(200, 60);
        map->resize(900, 680);
        Settle();
        map->FitToPoints();
        Save(map, folder, QStringLiteral("13-map-window"));
    }

    // Printing this job the way PrintAct does: the template for its shape
    // from Reports/ beside the program, then the preview; the open map
    // window adds its page at the end.
    QTimer::singleShot(0, [folder, mapPage = program.MapPage()] { SavePreview(folder, mapPage); });
    program.Print();
    program.Table();
    if (QWidget* w = program.Windows().WindowOf(window_id::kCoefficientTable)) {
        w->move(60, 120);
        Save(w, folder, QStringLiteral("07-coefficient-table"));
    }
    program.ShowSettings();
    if (QWidget* w = program.Windows().WindowOf(kSettingsWindowId)) {
        w->move(500, 300);
        Save(w, folder, QStringLiteral("08-settings"));
    }
    program.About();
    if (QWidget* w = program.Windows().WindowOf(window_id::kInfo)) {
        w->move(300, 200);
        Save(w, folder, QStringLiteral("05-about"));
    }
    program.ShowHelp(1);
    Save(&program.Help(), folder, QStringLiteral("06-help"));

    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        Settle();
        screen->grabWindow(0).save(folder + QStringLiteral("/00-desktop.png"));
    }

    // A long job: the main window with the progress dialog over it, caught
    // while the conversion runs (the dialog shows at once here, not after
    // the usual half second).
    program.Windows().CloseAll();
    program.Help().close();
    const int many = 80000;
    wb.SetSp1(many);
    {
        PointGrid::Batch batch(wb.HG());
        for (int r = 1; r <= many; ++r) {
            wb.HG().SetCell(1, r, QString::number(200000 + r % 400 * 25, 'f', 3).toStdString());
            wb.HG().SetCell(2, r, QString::number(430000 + r / 400 * 25, 'f', 3).toStdString());
        }
    }
    wb.EmptyResults();  // as typing or opening a file would have
    main.raise();
    Settle();
    program.SetProgressTiming({0, 50});
    bool caught = false;
    int exposedSamples = 0;
    QTimer probe;
    probe.setInterval(20);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (caught) return;
        for (QProgressDialog* d : main.findChildren<QProgressDialog*>()) {
            // Painted on the screen for a while, and some way into the work.
            if (!d->isVisible() || !d->windowHandle()->isExposed() || ++exposedSamples < 3 || d->value() < 300)
                continue;
            caught = true;
            QScreen* screen = QGuiApplication::primaryScreen();
            const QRect r = main.frameGeometry().united(d->frameGeometry());
            const QString path = folder + QStringLiteral("/11-progress.png");
            if (screen && screen->grabWindow(0, r.x(), r.y(), r.width(), r.height()).save(path))
                std::printf("%s\n", qPrintable(path));
        }
    });
    probe.start();
    program.Convert();
    probe.stop();
    if (!caught) std::fprintf(stderr, "tessaro-tour: the progress dialog was not caught\n");
    program.Exit();
    return 0;
}
