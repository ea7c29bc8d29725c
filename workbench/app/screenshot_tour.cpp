// tessaro-tour: runs the desktop program's windows on a small sample job and
// saves a picture of each (scripts/screenshots runs it under Xvfb).
#include "core/number_text.h"
#include "core/system_kind.h"
#include "workbench/model/sheet_lookup.h"
#include "workbench/ui/antis_window.h"
#include "workbench/ui/file_dialogs.h"
#include "workbench/ui/help_viewer.h"
#include "workbench/ui/info_window.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/syst_window.h"
#include "workbench/ui/workbench_app.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>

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
    QString OpenFile(const FileDialogRequest&) override { return {}; }
    QString SaveFile(const FileDialogRequest&) override { return {}; }
};

void Settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

void Save(QWidget* w, const QString& folder, const QString& name) {
    Settle();
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!w->grab().save(path)) std::fprintf(stderr, "tessaro-tour: cannot write %s\n", qPrintable(path));
    else std::printf("%s\n", qPrintable(path));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("build/screenshots");
    QDir().mkpath(folder);
    SetRegionalSample("1,500.3");
    CaptureSeparators();

    PrintingPrompter prompter;
    NoDialogs dialogs;
    ProgramSetup setup;
    setup.programFolder = QCoreApplication::applicationDirPath();
    setup.version = QStringLiteral("1.0.0.0");
    setup.helpFile = setup.programFolder + QStringLiteral("/Tessaro.hlp");
    WorkbenchApp program(prompter, dialogs, setup);
    program.LoadTable();
    TMainF& main = program.Main();
    main.move(20, 20);
    main.show();
    Save(&main, folder, QStringLiteral("01-main-empty"));

    // A small job typed in: three points in UTM zone +3, to HATT 38 15, -0 30.
    Workbench& wb = program.Model();
    wb.SetSp1(3);
    const char* pts[3][2] = {{"312456.780", "4234567.890"}, {"312500.100", "4234600.200"}, {"313020.550", "4235110.045"}};
    for (int r = 0; r < 3; ++r) {
        wb.EditCell(1, r + 1, pts[r][0]);
        wb.EditCell(2, r + 1, pts[r][1]);
    }
    SystType& ini = wb.Sets().InitialSet;
    SystType& fin = wb.Sets().FinalSet;
    ini.Kind = skUTM;
    ini.Lo = 3;
    fin.Kind = skHatt;
    fin.Fo = 38.25L;
    fin.Lo = -0.5L;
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
    program.Exit();
    return 0;
}
