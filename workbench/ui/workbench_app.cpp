/*
 * Builds the workbench model, the point files and the main window, and connects each main window
 * action to a method that does its work. A typical command first asks whether the current job may
 * be left, gets a path from a dialog, then hands the work to the model or the files inside Run,
 * which turns exceptions into messages. The commands share one Workbench, one WorkbenchFiles and
 * the window framework, so an opened file is what a later conversion, export, printout or map
 * works on. LoadTable has to run before the program's own coefficient table holds anything, and
 * FirstShown records the folders before it reads the settings.
 */
#include "workbench/ui/workbench_app.h"

#include "core/number_text.h"
#include "data/table/doubtful_sheets.h"
#include "geo/exchange.h"
#include "data/system/path_text.h"
#include "data/table/egsa_table_loader.h"
#if TESSARO_HAVE_PROJ
#include "geo/proj_grid_datum_shift.h"
#endif
#include "workbench/model/coef_table_sheets.h"
#include "workbench/report/workbench_report.h"
#include "workbench/ui/antis_window.h"
#include "workbench/ui/egsa_window.h"
#include "workbench/ui/file_dialogs.h"
#include "workbench/ui/help_viewer.h"
#include "workbench/ui/info_window.h"
#include "workbench/ui/long_work.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/map_window.h"
#include "workbench/ui/settings_window.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <algorithm>
#include <exception>

namespace tessaro {

namespace {

std::filesystem::path PathOf(const QString& s) { return PathFromUtf8(s.toStdString()); }

// Read once by the constructor and rewritten by NoteRecentFile. Both must open the same store with
// this key, or the list is lost between runs.
const QString kRecentKey = QStringLiteral("RecentFiles");

// Save, discard or cancel, over the main window.
Answer AskUnsaved(QWidget* parent) {
    // The question's text may break its lines with carriage returns; they become newlines, which
    // the message box shows as line breaks.
    QMessageBox box(QMessageBox::Question, parent->windowTitle(),
                    QString::fromUtf8(kUnsavedQuestion).replace(QLatin1Char('\r'), QLatin1Char('\n')),
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("UnsavedQuestion"));
    QPushButton* save = box.addButton(QStringLiteral("Αποθήκευση"), QMessageBox::YesRole);
    QPushButton* discard = box.addButton(QStringLiteral("Χωρίς αποθήκευση"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Άκυρο"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    // Escape counts as Cancel, so dismissing the box never discards the job.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return Answer::Yes;
    if (box.clickedButton() == discard) return Answer::No;
    return Answer::Cancel;
}

}  // namespace

// The parts are built in order of dependence: the coefficient source, the workbench on it, the
// files on both, and the main window last. `sheets` and `coefficients` fall back separately: with
// only `sheets` given, the lookup is the caller's while the workbench still reads memT_.
WorkbenchApp::WorkbenchApp(Prompter& prompter, FileDialogs& dialogs, ProgramSetup setup, SheetLookup* sheets,
                           SheetCoefficientSource* coefficients)
    : prompter_(prompter), dialogs_(dialogs), setup_(std::move(setup)), fw_(prompter) {
    if (!sheets) {
        // The system dialog warns about a doubtful sheet when it is picked.
        ownLookup_ = std::make_unique<CoefTableSheets>(memT_, prompter_, CoefTableSheets::DoubtfulSheets::Quiet);
        sheets = ownLookup_.get();
    }
    sheets_ = sheets;
    coefficients_ = coefficients ? coefficients : &memT_;
    wb_ = std::make_unique<Workbench>(prompter, coefficients ? coefficients : &memT_);
#if TESSARO_HAVE_PROJ
    // WGS84 through PROJ; if PROJ cannot set its transformation up, the
    // pre-check says WGS84 is not available.
    try {
        // When this throws, SetDatumShift is not reached and datumShift_ stays null; the program
        // starts all the same.
        datumShift_ = std::make_unique<geo::ProjGridDatumShift>();
        wb_->Chain().SetDatumShift(datumShift_.get());
    } catch (const geo::DatumShiftError&) {
    }
#endif
    files_ = std::make_unique<WorkbenchFiles>(*wb_, *sheets_);
    // A point file's heights are the HEPOS steps' h.
    wb_->Chain().SetHeights(&files_->Heights);
    exporter_ = MakeExchangeExporter(coefficients ? coefficients : &memT_, prompter_);
    files_->SetExchangeExporter(exporter_.get());
    // A sheet without a warning gives an empty string, which is how SheetWarningFor says there is
    // nothing odd. SetSheetWarning can replace this default later.
    doubtful_ = [](const std::string& area) {
        const auto warning = DoubtfulSheetWarning(area);
        return warning ? *warning : std::string();
    };

    main_ = new TMainF(*wb_);
    // The destructor deletes the main window, so closing it must not delete it as well.
    main_->setAttribute(Qt::WA_DeleteOnClose, false);
    fw_.SetHelpHandler([this](int topic) { ShowHelp(topic); });

    connect(main_->NewAct, &QAction::triggered, this, &WorkbenchApp::New);
    connect(main_->OpenAct, &QAction::triggered, this, &WorkbenchApp::Open);
    connect(main_->OpenLidraAct, &QAction::triggered, this, &WorkbenchApp::OpenLidra);
    connect(main_->ToAsciiAct, &QAction::triggered, this, &WorkbenchApp::ToAscii);
    connect(main_->PrintAct, &QAction::triggered, this, &WorkbenchApp::Print);
    connect(main_->ConvertAct, &QAction::triggered, this, &WorkbenchApp::Convert);
    connect(main_->SelSystAct, &QAction::triggered, this, &WorkbenchApp::SelSyst);
    connect(main_->AntisAct, &QAction::triggered, this, &WorkbenchApp::Antis);
    connect(main_->AboutAct, &QAction::triggered, this, &WorkbenchApp::About);
    connect(main_->HelpAct, &QAction::triggered, this, [this] { ShowHelp(1); });
    connect(main_->TableAct, &QAction::triggered, this, &WorkbenchApp::Table);
    connect(main_->MapAct, &QAction::triggered, this, &WorkbenchApp::ShowMapWindow);
    connect(main_->SettingsAct, &QAction::triggered, this, &WorkbenchApp::ShowSettings);
    // Exit asks nothing itself, so the question has to come first here.
    connect(main_->ExitAct, &QAction::triggered, this, [this] {
        if (MayLeaveJob()) Exit();
    });
    connect(main_->SaveJobAct, &QAction::triggered, this, &WorkbenchApp::SaveJob);
    main_->SetCloseGuard([this] { return MayLeaveJob(); });
    // No dialog has told which kind of file this is, so IsLidraFile picks the reader.
    connect(main_, &TMainF::fileChosen, this, [this](const QString& path) {
        if (MayLeaveJob()) OpenFile(path, IsLidraFile(PathOf(path)));
    });
    main_->SetRecentFiles(QSettings(QStringLiteral("Tessaro"), QStringLiteral("Tessaro")).value(kRecentKey).toStringList());
    connect(main_, &TMainF::firstShown, this, &WorkbenchApp::FirstShown);
    connect(main_, &TMainF::closed, this, &WorkbenchApp::Exit);
}

// Neither the help viewer nor the main window has a parent, so both are deleted by hand. This
// happens before the members go, because the main window was built on *wb_ and must not outlive
// it.
WorkbenchApp::~WorkbenchApp() {
    fw_.CloseAll();
    delete help_;
    delete main_;
}

// No exception derived from std::exception gets past this, so callers can't tell failure from a
// plain return. Those that need to know set a flag to false beforehand and let the command's last
// step change it, as OpenFile, SaveJob and MayLeaveJob do.
template <class F>
void WorkbenchApp::Run(F&& f) {
    try {
        f();
    } catch (const ConversionFailure&) {
        // Reported where it happened; the command ends here.
    } catch (const std::exception& e) {
        prompter_.ShowMessage(e.what(), IconKind::Error, ButtonSet::Ok);
    }
}

// Created on first use, so help_ may still be null; code that must not create the viewer, such as
// Exit, tests the pointer instead of calling this.
HelpViewer& WorkbenchApp::Help() {
    if (!help_) {
        help_ = new HelpViewer();
        help_->SetHelpFile(setup_.helpFile);
    }
    return *help_;
}

void WorkbenchApp::SetAreaNames(std::vector<std::string> names) { wb_->Session().SetComboPeriox(std::move(names)); }

void WorkbenchApp::LoadTable() {
    LoadEgsaTable(memT_, PathOf(setup_.programFolder), prompter_);
    SetAreaNames(memT_.ComboPeriox());
}

void WorkbenchApp::New() {
    if (!MayLeaveJob()) return;
    Run([&] { wb_->New(); });
}

void WorkbenchApp::Open() {
    // The question comes before the file dialog, so an unsaved job is settled before another file
    // is picked.
    if (!MayLeaveJob()) return;
    FileDialogRequest r{QString::fromUtf8(kOpenDialogTitle), QString::fromStdString(files_->LoadDialogFolder()),
                        QString::fromUtf8(kOpenDialogFilter), QString()};
    const QString path = dialogs_.OpenFile(r);
    if (path.isEmpty()) return;
    OpenFile(path, false);
}

// Does not ask about unsaved changes; callers that could lose a job call MayLeaveJob first.
// `opened` stays false when the reader throws, so a file that failed to open is not put among the
// recent ones.
void WorkbenchApp::OpenFile(const QString& path, bool lidra) {
    const LongWork progress(main_, QStringLiteral("Εισαγωγή συντεταγμένων απο ") + path, *wb_, progressTiming_);
    bool opened = false;
    if (lidra) Run([&] { opened = files_->OpenLidraActExecute(PathOf(path)); });
    else Run([&] { opened = files_->OpenActExecute(PathOf(path)); });
    if (opened) NoteRecentFile(path);
}

void WorkbenchApp::OpenLidra() {
    if (!MayLeaveJob()) return;
    FileDialogRequest r{QString::fromUtf8(kLidraDialogTitle), QString::fromStdString(files_->LoadDialogFolder()),
                        QString::fromUtf8(kLidraDialogFilter), QString()};
    const QString path = dialogs_.OpenFile(r);
    if (path.isEmpty()) return;
    OpenFile(path, true);
}

// The job stays open, so nothing is asked about unsaved changes, and the exported file is not
// added to the recent files.
void WorkbenchApp::ToAscii() {
    FileDialogRequest r{QString::fromUtf8(kExportDialogTitle), QString::fromStdString(files_->SaveDialogFolder()),
                        QString::fromStdString(files_->ExportDialogFilter()), QString::fromUtf8(kExportDefaultExtension)};
    const QString path = dialogs_.SaveFile(r);
    if (path.isEmpty()) return;
    LongWork progress(main_, QStringLiteral("Εξαγωγή συντεταγμένων στο ") + path, *wb_, progressTiming_);
    progress.OfferCancel();  // stopped, the export leaves the old file as it was
    Run([&] { files_->ToAsciiActExecute(PathOf(path)); });
}

bool WorkbenchApp::SaveJob() {
    QString path = QString::fromStdString(wb_->Job().JobPath());
    // A job that already has a path is written there without a dialog. A cancelled dialog returns
    // false, which MayLeaveJob's save callback passes on.
    if (path.isEmpty()) {
        FileDialogRequest r{QString::fromUtf8(kSaveJobDialogTitle), QString::fromStdString(files_->LoadDialogFolder()),
                            QString::fromUtf8(kSaveJobDialogFilter), QString::fromUtf8(kSaveJobDefaultExtension)};
        path = dialogs_.SaveFile(r);
        if (path.isEmpty()) return false;
    }
    bool saved = false;
    Run([&] { saved = files_->SaveJob(PathOf(path)); });
    if (saved) NoteRecentFile(path);
    return saved;
}

void WorkbenchApp::NoteRecentFile(const QString& path) {
    QSettings store(QStringLiteral("Tessaro"), QStringLiteral("Tessaro"));
    std::vector<std::string> list;
    for (const QString& p : store.value(kRecentKey).toStringList()) list.push_back(p.toStdString());
    QStringList updated;
    // The absolute path is stored, so a file named relative to the working folder can still be
    // found from another one.
    for (const std::string& p : WithRecentFile(list, QFileInfo(path).absoluteFilePath().toStdString()))
        updated << QString::fromStdString(p);
    store.setValue(kRecentKey, updated);
    main_->SetRecentFiles(updated);
}

// Starts from false, so an exception while asking or saving keeps the job. SaveJob runs inside
// this Run but has its own, so a failed save comes back as false and not as an exception.
bool WorkbenchApp::MayLeaveJob() {
    bool mayLeave = false;
    const UnsavedQuestion ask = askUnsaved_ ? askUnsaved_ : [this] { return AskUnsaved(main_); };
    Run([&] { mayLeave = wb_->MayLeaveJob(ask, [this] { return SaveJob(); }); });
    return mayLeave;
}

void WorkbenchApp::Print() {
    Run([&] { report::PrintWorkbench(main_, reports_, *wb_, [this] { ShowHelp(6); }, MapPage()); });
}

void WorkbenchApp::Convert() {
    {
        // The inner block ends the progress display before the result is brought into view. Run
        // swallows a failure, so ShowFinalGroup is called after a failed conversion too.
        const LongWork progress(main_, QStringLiteral("Μετατροπή %1 σημείων...").arg(wb_->Job().Sp1()), *wb_,
                                progressTiming_);
        Run([&] { wb_->Convert(); });
    }
    // The result is what the user wants to see; columns widened for their
    // texts after this event move it once more.
    main_->ShowFinalGroup();
    // A zero delay runs this once control is back in the event loop. With main_ as the context
    // object, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, main_, [this] { main_->ShowFinalGroup(); });
}

void WorkbenchApp::SelSyst() {
    Run([&] {
        if (TSystF* dialog = ShowSystemDialog(fw_, *wb_, *sheets_, doubtful_))
            dialog->SetShowMap([this] { ShowMapWindow(); });
    });
}

void WorkbenchApp::Antis() {
    Run([&] { ShowInverseCheck(fw_, *wb_); });
}

void WorkbenchApp::About() { ShowInfoWindow(fw_, setup_.version, true, setup_.buildDate); }

void WorkbenchApp::ShowHelp(int topic) {
    HelpViewer& help = Help();
    // Above a modal window (the print preview) a plain window would take no
    // input: the viewer then comes up modal itself, over it.
    QWidget* modal = QApplication::activeModalWidget();
    const Qt::WindowModality wanted = modal && modal != &help ? Qt::ApplicationModal : Qt::NonModal;
    // Asked from a window kept on top (the settings window) the viewer is
    // kept on top too, else it would open behind that window.
    QWidget* active = QApplication::activeWindow();
    const bool onTop = active && active != &help && active->isVisible() &&
                       active->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    // Qt applies a new modality only when a window is shown again, so the viewer is hidden before
    // the change. If neither setting differs, it is left as it is and only the topic changes.
    if (help.windowModality() != wanted || help.windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop) {
        help.hide();
        help.setWindowModality(wanted);
        help.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    }
    help.ShowTopic(topic);
}

void WorkbenchApp::Table() { ShowEgsaTable(fw_, memT_); }

// The map window may be closed between this call and the painting of the page. The QPointer then
// turns null and the callback paints nothing instead of using a deleted window.
report::LastPage WorkbenchApp::MapPage() {
    QPointer<TMapF> map = qobject_cast<TMapF*>(fw_.WindowOf(window_id::kMap));
    if (!map) return {};
    return [map](QPainter& painter, const QRectF& page) {
        if (map) map->PaintPage(painter, page);
    };
}

void WorkbenchApp::ShowMapWindow() {
    // The sources are gathered anew on each call, so the map gets the current save folder.
    // `sheets` follows the coefficients passed to the constructor, while `table` is memT_ in
    // either case.
    TMapF::Sources sources;
    sources.sheets = coefficients_;
    sources.datumShift = wb_->Chain().DatumShift();
    sources.table = &memT_;
    sources.grid = main_->HG;
    sources.dialogs = &dialogs_;
    sources.pictureFolder = QString::fromStdString(files_->SaveDialogFolder());
    sources.coastlineFile = setup_.programFolder + QLatin1Char('/') + QLatin1String(kCoastlineFileName);
    ShowMap(fw_, *wb_, std::move(sources));
}

void WorkbenchApp::ShowSettings() {
    // The program folder is taken from the session, where FirstShown put it, and not from setup_.
    ShowSettingsWindow(fw_, files_->Settings,
                       SettingsFolders(PathOf(QString::fromStdString(wb_->Session().ProgramFolder())), files_->UserSettingsFolder));
}

void WorkbenchApp::Exit() {
    // Nothing is asked and nothing is saved but the places of the windows.
    fw_.CloseAll();
    if (help_) help_->close();
    // Hidden, not closed: the window's closed signal is itself connected to Exit.
    main_->hide();
    QApplication::quit();
}

void WorkbenchApp::FirstShown() {
    // Both folders must be set before LoadSettings runs. An empty user folder in the setup leaves
    // the files' own value untouched.
    wb_->Session().SetProgramFolder(setup_.programFolder.toStdString());
    if (!setup_.userSettingsFolder.isEmpty()) files_->UserSettingsFolder = PathOf(setup_.userSettingsFolder);
    Run([&] { files_->LoadSettings(); });
}

}  // namespace tessaro
