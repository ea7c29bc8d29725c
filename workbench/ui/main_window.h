// TMainF: the main window. It lays out the tool bar, the menus, the point
// count box, the switch for the intermediate systems, the point grid, the
// print title and the status line, shows the Workbench model and hands every
// command to whoever the program binds to the actions.
#pragma once

#include "workbench/model/workbench.h"

#include <QMainWindow>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QSpinBox;
class QToolBar;

namespace tessaro {

class PointGridModel;
class PointGridView;
class PromptLineEdit;
class RichCheckBox;

class TMainF : public QMainWindow, private WorkbenchListener {
    Q_OBJECT
public:
    static constexpr const char* kCaption = " Korvel (Μετατροπέας Συντεταγμένων)";

    explicit TMainF(Workbench& workbench, QWidget* parent = nullptr);
    ~TMainF() override;

    Workbench& Model() const { return wb_; }

    QAction* NewAct = nullptr;  // New: empties the grid to four rows, unsets the systems
    QAction* OpenAct = nullptr;  // opens a point file
    QAction* OpenLidraAct = nullptr;  // opens a Lidra2 point file
    QAction* ToAsciiAct = nullptr;  // exports the results to a text file
    QAction* PrintAct = nullptr;  // prints the grid through a report template
    QAction* ExitAct = nullptr;  // ends the program
    QAction* SelSystAct = nullptr;  // the system dialog: the initial and final systems
    QAction* ConvertAct = nullptr;  // converts the grid's points
    QAction* AntisAct = nullptr;  // the inverse check command
    QAction* AboutAct = nullptr;  // the About box
    QAction* HelpAct = nullptr;  // the help file
    QAction* TableAct = nullptr;  // the coefficient table window
    QAction* SettingsAct = nullptr;  // the settings of point and result files
    QAction* MapAct = nullptr;  // the map window
    // The job and the grid's edits (not in the command table).
    QAction* SaveJobAct = nullptr;
    QAction* UndoAct = nullptr;
    QAction* RedoAct = nullptr;
    QAction* CopyAct = nullptr;
    QAction* PasteAct = nullptr;
    QAction* ClearAct = nullptr;

    QToolBar* ToolBar = nullptr;
    QSpinBox* Sp1 = nullptr;  // the point count box
    RichCheckBox* CheckBox1 = nullptr;  // show the intermediate systems
    PromptLineEdit* EditTitlos = nullptr;  // the print title
    QLabel* Label4 = nullptr;  // where the points came from
    PointGridView* HG = nullptr;  // the main point grid
    PointGridModel* HGModel = nullptr;  // HG's cells as a Qt model
    // Stands where the grid will be until the grid is first shown.
    QLabel* StartHint = nullptr;
    static constexpr const char* kStartHint =
        "Για να αρχίσετε:\n"
        "•  ορίστε τα συστήματα συντεταγμένων με Ctrl+D, δώστε το Πλήθ. Σημείων και πληκτρολογήστε τα σημεία, ή\n"
        "•  ανοίξτε ένα αρχείο σημείων με Ctrl+A (αρχείο Lidra2 με Ctrl+S).";

    // Scrolls the grid sideways so that the final system's columns are in view.
    void ShowFinalGroup();

    // Every action in the order of the command table.
    QList<QAction*> Actions() const;
    // The actions of the grid's edits: keys of the grid, also in its context menu.
    QList<QAction*> EditActions() const;

    // Asked before the window closes; false keeps it open.
    // Αρχείο lists these files, newest first.
    void SetRecentFiles(const QStringList& paths);
    QMenu* RecentMenu = nullptr;

    void SetCloseGuard(std::function<bool()> guard) { closeGuard_ = std::move(guard); }

    // The grid's selected cells as text / a block of text into the grid at
    // the current cell / the selected inputs emptied.
    QString SelectedCellsText() const;
    void PasteText(const QString& text);
    void ClearSelectedCells();
    // The menu item that stands for an action (its own caption where it has one).
    QAction* MenuItemFor(const QAction* action) const;

signals:
    // The window is shown for the first time.
    void firstShown();
    // The window was closed by its frame (the program ends).
    void closed();
    // A file was dropped on the window, or picked from the recent files.
    void fileChosen(const QString& path);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void StateChanged() override;
    // What the user is still typing (a cell, the point count) goes into the
    // model before a command reads it.
    void CommitPendingInput();
    void BuildActions();
    void BuildMenus();
    QWidget* BuildTopPanel();
    QWidget* BuildBottomPanels();
    void AddMenuItem(class QMenu* menu, QAction* action, const QString& ownCaption = QString(),
                     const QString& shownShortcut = QString());

    Workbench& wb_;
    QHash<const QAction*, QAction*> menuItems_;
    bool shownOnce_ = false;
    std::function<bool()> closeGuard_;
    void UpdateTitle();
};

}  // namespace tessaro
