// The desktop program put together: the workbench model, the main window,
// the secondary windows and the help viewer, with every command of the main
// window bound to the work it starts.
#pragma once

#include "core/grid_datum_shift.h"
#include "core/prompter.h"
#include "core/sheet_coefficients.h"
#include "data/table/coef_table.h"
#include "workbench/model/point_files.h"
#include "workbench/model/sheet_lookup.h"
#include "workbench/model/workbench.h"
#include "workbench/report/page_painter.h"
#include "workbench/report/report_engine.h"
#include "workbench/ui/long_work.h"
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
    QString buildDate;      // yyyy-MM-dd, shown in the about box
    QString helpFile;       // Tessaro.hlp beside the program
    // The user's own Settings.ini folder; empty: the program folder's file alone.
    QString userSettingsFolder;
};

class WorkbenchApp : public QObject {
    Q_OBJECT
public:
    // `sheets` and `coefficients` stand for the coefficient table; without
    // them the program's own table memT is used (LoadTable fills it).
    WorkbenchApp(Prompter& prompter, FileDialogs& dialogs, ProgramSetup setup, SheetLookup* sheets = nullptr,
                 SheetCoefficientSource* coefficients = nullptr);
    ~WorkbenchApp() override;

    Workbench& Model() { return *wb_; }
    TMainF& Main() { return *main_; }
    WindowFramework& Windows() { return fw_; }
    HelpViewer& Help();
    SettingsType& Settings() { return files_->Settings; }
    WorkbenchFiles& Files() { return *files_; }
    CoefTable& MemT() { return memT_; }

    // Loads Egsa_Enc.Dat of the program folder into memT (its messages go
    // through the prompter) and hands its area names to the sheet lists.
    void LoadTable();
    const ProgramSetup& Setup() const { return setup_; }

    // What is odd about a doubtful sheet (empty for the others).
    void SetSheetWarning(SheetWarningFor warning) { doubtful_ = std::move(warning); }
    // When the progress dialog of open, convert and export comes up.
    void SetProgressTiming(LongWork::Timing timing) { progressTiming_ = timing; }

    // The area names of the coefficient table, for the sheet lists.
    void SetAreaNames(std::vector<std::string> names);

    // Commands of the main window.
    void New();
    void Open();
    void OpenLidra();
    // A point file named without the dialog (the command line): what Open or
    // OpenLidra do once their dialog has named it.
    void OpenFile(const QString& path, bool lidra);
    void ToAscii();
    // Writes the job to its own point file, asking for a name when it has
    // none yet; false when it was not saved.
    bool SaveJob();
    // Before the job is left: save, discard or cancel; true when it may go.
    bool MayLeaveJob();
    // Puts the unsaved-changes question (Yes save, No discard, Cancel).
    using UnsavedQuestion = std::function<Answer()>;
    void SetUnsavedQuestion(UnsavedQuestion ask) { askUnsaved_ = std::move(ask); }
    void Table();
    // The job on a map (the map window).
    void ShowMapWindow();
    // The printout's last page: the open map window's view; none when no
    // map window is open.
    report::LastPage MapPage();
    void Print();
    void Convert();
    void SelSyst();
    void Antis();
    void About();
    void ShowHelp(int topic);
    void ShowSettings();
    void Exit();

    // The main window is shown for the first time: the program folder is
    // recorded and the settings read.
    void FirstShown();

private:
    UnsavedQuestion askUnsaved_;
    // Puts a file opened or saved at the top of the recent files.
    void NoteRecentFile(const QString& path);
    // Runs a command to its end; a failure nobody reported is shown.
    template <class F> void Run(F&& f);

    Prompter& prompter_;
    FileDialogs& dialogs_;
    ProgramSetup setup_;
    CoefTable memT_;
    std::unique_ptr<SheetLookup> ownLookup_;
    SheetLookup* sheets_;
    SheetCoefficientSource* coefficients_;
    WindowFramework fw_;
    std::unique_ptr<GridDatumShift> datumShift_;  // WGS84; null without PROJ
    std::unique_ptr<Workbench> wb_;
    std::unique_ptr<PointExporter> exporter_;  // null in builds without the exchange formats
    std::unique_ptr<WorkbenchFiles> files_;
    SheetWarningFor doubtful_;
    LongWork::Timing progressTiming_;
    report::ReportEngine reports_;
    TMainF* main_ = nullptr;
    HelpViewer* help_ = nullptr;
};

}  // namespace tessaro
