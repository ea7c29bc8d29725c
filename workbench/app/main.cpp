// Tessaro ("Korvel"): the start-up of the desktop program.
#include "core/number_text.h"
#include "data/system/path_text.h"
#include "data/system/program_file.h"
#include "workbench/ui/colour_scheme.h"
#include "workbench/ui/file_dialogs.h"
#include "workbench/ui/info_window.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/program_version.h"
#include "workbench/ui/qt_prompter.h"
#include "workbench/ui/workbench_app.h"

#include <QApplication>
#include <QLocale>

#include <filesystem>
#include <system_error>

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

    // 1. Shared defaults: the separators, the colour scheme, the program folder.
    const std::filesystem::path programFile = ProgramFile(argv[0]);
    const QString programFolder = QString::fromStdString(tessaro::PathText(programFile.parent_path()));
    PrgStdInfo() = TPrgStdInfo{};

    // 2. The application.
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    SetRegionalSample(LocaleSample());
    CaptureSeparators();

    // 3. The version, from the program file.
    ProgramSetup setup;
    setup.programFolder = programFolder;
    setup.version = QString::fromStdString(ReadVersion(programFile));
    // 4. The help file.
    setup.helpFile = programFolder + QStringLiteral("/Tessaro.hlp");
    // 5. The title on the task bar.
    QApplication::setApplicationName(QStringLiteral("Korvel"));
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
    program.Main().show();
    return app.exec();
}
