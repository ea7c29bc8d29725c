// Tessaro ("Korvel"): the start-up of the desktop program.
#include "core/number_text.h"
#include "data/settings/settings_location.h"
#include "data/system/path_text.h"
#include "data/system/program_data.h"
#include "data/system/program_file.h"
#include "workbench/model/start_arguments.h"
#include "workbench/ui/colour_scheme.h"
#include "workbench/ui/file_dialogs.h"
#include "workbench/ui/info_window.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/program_version.h"
#include "workbench/ui/greek_file_columns.h"
#include "workbench/ui/qt_greek.h"
#include "workbench/ui/qt_prompter.h"
#include "workbench/ui/window_placement.h"
#include "workbench/ui/workbench_app.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

// The program file; from argv[0] where the system does not tell.
std::filesystem::path ProgramFile(const char* argv0) {
    std::filesystem::path self = tessaro::ProgramFilePath();
    std::error_code ec;
    if (self.empty()) self = std::filesystem::absolute(argv0, ec);
    return self;
}

// The user's separators: 1500.3 written with grouping and one decimal.
std::string LocaleSample() {
    const QLocale locale = QLocale::system();
    return locale.toString(1500.3, 'f', 1).toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tessaro;

    // 1. Shared defaults: the separators, the colour scheme, the program folder
    // (the folder of its shared files: beside it, or ../share/tessaro).
    const std::filesystem::path programFile = ProgramFile(argv[0]);
    const QString programFolder = QString::fromStdString(tessaro::PathText(ProgramDataFolder(programFile.parent_path())));
    PrgStdInfo() = TPrgStdInfo{};

    // 2. The application.
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    SetRegionalSample(LocaleSample());
    CaptureSeparators();
    InstallQtGreek(programFolder);  // without it Qt's dialogs speak English
    UseGreekFileColumns();          // sizes, types and dates too, whatever the desktop's locale

    // A point file named on the command line (the file manager's "Open with").
    std::vector<std::string> args;
    const QStringList qtArgs = QApplication::arguments();
    for (qsizetype i = 1; i < qtArgs.size(); ++i) args.push_back(qtArgs[i].toStdString());
    std::string problem;
    const auto start = ParseStartArguments(args, problem);
    if (!start) {
        std::fprintf(stderr, "Tessaro: %s\n%s", problem.c_str(), kStartUsage);
        return 2;
    }
    if (start->help) {
        std::fputs(kStartUsage, stdout);
        return 0;
    }

    // 3. The version, from the program file.
    ProgramSetup setup;
    setup.programFolder = programFolder;
    setup.version = QString::fromStdString(ReadVersion(programFile));
    setup.buildDate = QString::fromLatin1(TESSARO_BUILD_DATE);
    // 4. The help file.
    setup.helpFile = programFolder + QStringLiteral("/Tessaro.hlp");
    // The user's own Settings.ini, for an installation whose folder cannot be written.
    setup.userSettingsFolder = QString::fromStdString(PathText(UserSettingsFolder()));
    // 5. The title on the task bar.
    QApplication::setApplicationName(QStringLiteral("Korvel"));
    // The desktop entry the window belongs to (its icon on the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tessaro.Tessaro"));
    QApplication::setQuitOnLastWindowClosed(false);

    // 6. The main window, not shown yet.
    QtPrompter prompter;
    QtFileDialogs dialogs;
    WorkbenchApp program(prompter, dialogs, setup);
    prompter.SetParentWindow(&program.Main());
    prompter.SetSystemDialogOpener([&program] { program.SelSyst(); });
    dialogs.SetParent(&program.Main());

    // 7. The splash, painted before the table loads.
    ShowInfoWindow(program.Windows(), setup.version, false);
    // 8. The coefficient table (its messages show over the splash).
    program.LoadTable();
    // 9. The splash closes.
    program.Windows().CloseWindowById(window_id::kInfo);

    // 10. The main window and the event loop.
    // The whole grid of a UTM -> grid job with its intermediate systems fits
    // the first window on a 1366 x 768 screen.
    ShowMainWindow(&program.Main(), QSize(1340, 700));
    // Once the loop runs: the first showing has read the settings the import
    // follows, and the window is painted under the import's messages.
    if (!start->file.empty()) {
        const QString file = QFileInfo(QString::fromStdString(start->file)).absoluteFilePath();
        QTimer::singleShot(0, &program.Main(), [&program, file, lidra = start->lidra] { program.OpenFile(file, lidra); });
    }
    return app.exec();
}
