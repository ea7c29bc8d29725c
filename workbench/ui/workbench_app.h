// The desktop program put together: the workbench model, the main window,
// the secondary windows and the help viewer, with every command of the main
// window bound to the work it starts.
#pragma once

#include "core/prompter.h"
#include "core/sheet_coefficients.h"
#include "data/settings/settings.h"
#include "workbench/model/sheet_lookup.h"
#include "workbench/model/workbench.h"
#include "workbench/ui/syst_window.h"
#include "workbench/ui/window_framework.h"

#include <QObject>
#include <QString>

#include <memory>

namespace tessaro {

class FileDialogs;
class HelpViewer;
class TMainF;

struct ProgramSetup {
    QString programFolder;  // without a trailing separator
    QString version = QStringLiteral("0.0.0.0");
    QString helpFile;       // Tessaro.hlp beside the program
};

class WorkbenchApp : public QObject {
    Q_OBJECT
public:
    WorkbenchApp(Prompter& prompter, FileDialogs& dialogs, SheetLookup& sheets, SheetCoefficientSource* coefficients,
                 ProgramSetup setup);
    ~WorkbenchApp() override;

    Workbench& Model() { return *wb_; }
    TMainF& Main() { return *main_; }
    WindowFramework& Windows() { return fw_; }
    HelpViewer& Help();
    SettingsType& Settings() { return settings_; }
    const ProgramSetup& Setup() const { return setup_; }

    // What is odd about a doubtful sheet (empty for the others).
    void SetDoubtfulSheetNote(DoubtfulSheetNote note) { doubtful_ = std::move(note); }
    // The area names of the coefficient table, for the sheet lists.
    void SetAreaNames(std::vector<std::string> names);

    // Commands of the main window.
    void New();
    void Convert();
    void SelSyst();
    void Antis();
    void About();
    void ShowHelp(int topic);
    void Settings_();
    void Exit();

    // The main window is shown for the first time: the program folder is
    // recorded and the settings read.
    void FirstShown();

private:
    // Runs a command to its end; a failure nobody reported is shown.
    template <class F> void Run(F&& f);

    Prompter& prompter_;
    FileDialogs& dialogs_;
    SheetLookup& sheets_;
    ProgramSetup setup_;
    WindowFramework fw_;
    std::unique_ptr<Workbench> wb_;
    SettingsType settings_;
    DoubtfulSheetNote doubtful_;
    TMainF* main_ = nullptr;
    HelpViewer* help_ = nullptr;
};

}  // namespace tessaro
