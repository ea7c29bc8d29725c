#include "workbench/ui/workbench_app.h"

#include "core/number_text.h"
#include "workbench/ui/antis_window.h"
#include "workbench/ui/file_dialogs.h"
#include "workbench/ui/help_viewer.h"
#include "workbench/ui/info_window.h"
#include "workbench/ui/main_window.h"

#include <QAction>
#include <QApplication>

#include <exception>

namespace tessaro {

WorkbenchApp::WorkbenchApp(Prompter& prompter, FileDialogs& dialogs, SheetLookup& sheets,
                           SheetCoefficientSource* coefficients, ProgramSetup setup)
    : prompter_(prompter),
      dialogs_(dialogs),
      sheets_(sheets),
      setup_(std::move(setup)),
      fw_(prompter),
      wb_(std::make_unique<Workbench>(prompter, coefficients)) {
    main_ = new TMainF(*wb_);
    main_->setAttribute(Qt::WA_DeleteOnClose, false);
    fw_.SetHelpHandler([this](int topic) { ShowHelp(topic); });

    connect(main_->NewAct, &QAction::triggered, this, &WorkbenchApp::New);
    connect(main_->ConvertAct, &QAction::triggered, this, &WorkbenchApp::Convert);
    connect(main_->SelSystAct, &QAction::triggered, this, &WorkbenchApp::SelSyst);
    connect(main_->AntisAct, &QAction::triggered, this, &WorkbenchApp::Antis);
    connect(main_->AboutAct, &QAction::triggered, this, &WorkbenchApp::About);
    connect(main_->HelpAct, &QAction::triggered, this, [this] { ShowHelp(1); });
    connect(main_->SettingsAct, &QAction::triggered, this, &WorkbenchApp::Settings_);
    connect(main_->ExitAct, &QAction::triggered, this, &WorkbenchApp::Exit);
    connect(main_, &TMainF::firstShown, this, &WorkbenchApp::FirstShown);
    connect(main_, &TMainF::closed, this, &WorkbenchApp::Exit);
}

WorkbenchApp::~WorkbenchApp() {
    fw_.CloseAll();
    delete help_;
    delete main_;
}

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

HelpViewer& WorkbenchApp::Help() {
    if (!help_) {
        help_ = new HelpViewer();
        help_->SetHelpFile(setup_.helpFile);
    }
    return *help_;
}

void WorkbenchApp::SetAreaNames(std::vector<std::string> names) { wb_->SetComboPeriox(std::move(names)); }

void WorkbenchApp::New() {
    Run([&] { wb_->New(); });
}

void WorkbenchApp::Convert() {
    Run([&] { wb_->Convert(); });
}

void WorkbenchApp::SelSyst() {
    Run([&] { ShowSystemDialog(fw_, *wb_, sheets_, doubtful_); });
}

void WorkbenchApp::Antis() {
    Run([&] { ShowInverseCheck(fw_, *wb_); });
}

void WorkbenchApp::About() { ShowInfoWindow(fw_, setup_.version, true); }

void WorkbenchApp::ShowHelp(int topic) { Help().ShowTopic(topic); }

void WorkbenchApp::Settings_() {}

void WorkbenchApp::Exit() {
    // Nothing is asked and nothing is saved but the places of the windows.
    fw_.CloseAll();
    if (help_) help_->close();
    main_->hide();
    QApplication::quit();
}

void WorkbenchApp::FirstShown() {
    wb_->SetProgramFolder(setup_.programFolder.toStdString());
    LoadSettings(setup_.programFolder.toStdString(), settings_, prompter_);
}

}  // namespace tessaro
