// TSystF: the system selection dialog, modeless. The lists, the seven panels
// and the boxes show a SystemDialogModel; "ΟΚ" hands it to the workbench.
#pragma once

#include "workbench/model/system_dialog.h"
#include "workbench/ui/my_form.h"

#include <QStringList>

#include <functional>

class QComboBox;
class QLabel;
class QFrame;
class QLineEdit;
class QPushButton;

namespace tessaro {

class NumericBox;
class WindowFramework;

// The warning for a sheet whose published figures are doubtful (it names
// what is odd about them); empty for every other sheet.
using SheetWarningFor = std::function<std::string(const std::string& area)>;

class TSystF : public TMyFormF {
    Q_OBJECT
public:
    TSystF(Workbench& workbench, SheetLookup& table, SheetWarningFor doubtful = {}, QWidget* parent = nullptr);

    // Fills the lists and boxes from the two sets (run once, after showing).
    void Opening();

    const SystemDialogModel& DialogModel() const { return m_; }

    QComboBox* ComboSyst1 = nullptr;
    QComboBox* ComboSyst2 = nullptr;
    QPushButton* Color95Button1 = nullptr;  // "Άκυρο"
    QPushButton* Apply = nullptr;           // "ΟΚ"
    // "Δείξε στο χάρτη": the job's points and sheet blocks on the map; shown
    // once the program says who opens the map (SetShowMap).
    QPushButton* ShowMapButton = nullptr;
    void SetShowMap(std::function<void()> showMap);
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QFrame* Panel3 = nullptr;
    QFrame* Panel4 = nullptr;
    QFrame* Panel5 = nullptr;
    QFrame* Panel6 = nullptr;
    QFrame* Panel7 = nullptr;
    QComboBox* ComboUTM = nullptr;
    QComboBox* ComboUTMb = nullptr;
    NumericBox* EdF1 = nullptr;
    NumericBox* EdF2 = nullptr;
    NumericBox* EdL1 = nullptr;
    NumericBox* EdL2 = nullptr;
    QLineEdit* EdProsA = nullptr;
    NumericBox* EdF1b = nullptr;
    NumericBox* EdF2b = nullptr;
    NumericBox* EdL1b = nullptr;
    NumericBox* EdL2b = nullptr;
    QLineEdit* EdProsB = nullptr;
    QComboBox* HatPer = nullptr;
    QComboBox* HatPerB = nullptr;
    QComboBox* EgsPerA = nullptr;  // the initial grid's sheet
    QComboBox* EgsPer = nullptr;
    QFrame* Panel8 = nullptr;      // the initial grid or WGS84 (its sheet list)
    QLabel* GridHeadA = nullptr;   // "ΕΓΣΑ87" or "WGS84" over the sheet lists
    QLabel* GridHeadB = nullptr;
    QLabel* Wgs84Hint = nullptr;   // how WGS84 is reached, and how well
    QLabel* HeposHint = nullptr;   // TM07/HTRS07: how well, and when rather than WGS84

private:
    QFrame* MakePanel(const QString& name, const QString& heading, int x, int w, int h);
    void BuildHattPanel(QFrame* panel, NumericBox*& f1, NumericBox*& f2, QLineEdit*& pros, NumericBox*& l1,
                        NumericBox*& l2, QComboBox*& sheets);
    void ShowPanels();
    void ShowBoxes();
    void SelectSheet(QComboBox* list, const std::string& area);
    // A sheet list: the sorted area names, with the sheets for the job's
    // points above them when there are any.
    void FillSheetList(QComboBox* list, const QStringList& sheets);
    // The suggestions again for the initial system the dialog shows now.
    void RefreshSuggestions();
    void WarnIfDoubtful(const std::string& area);
    void ReadSourceBoxes();
    void ReadTargetBoxes();
    void OkClick();

    Workbench& wb_;
    SheetLookup& table_;
    SheetWarningFor doubtful_;
    SystemDialogModel m_;
    bool syncing_ = false;
    QStringList sheetNames_;  // the sorted sheet lists
};

// Opens the dialog, or brings the open one to the front without reloading it.
TSystF* ShowSystemDialog(WindowFramework& fw, Workbench& workbench, SheetLookup& table,
                         SheetWarningFor doubtful = {});

}  // namespace tessaro
