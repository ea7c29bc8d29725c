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

    QAction* NewAct = nullptr;
    QAction* OpenAct = nullptr;
    QAction* OpenLidraAct = nullptr;
    QAction* ToAsciiAct = nullptr;
    QAction* PrintAct = nullptr;
    QAction* ExitAct = nullptr;
    QAction* SelSystAct = nullptr;
    QAction* ConvertAct = nullptr;
    QAction* AntisAct = nullptr;
    QAction* AboutAct = nullptr;
    QAction* HelpAct = nullptr;
    QAction* TableAct = nullptr;
    QAction* SettingsAct = nullptr;
    QAction* MapAct = nullptr;
    // The job and the grid's edits (not in the command table).
    QAction* SaveJobAct = nullptr;
    QAction* UndoAct = nullptr;
    QAction* RedoAct = nullptr;
    QAction* CopyAct = nullptr;
    QAction* PasteAct = nullptr;
    QAction* ClearAct = nullptr;

    QToolBar* ToolBar = nullptr;
    QSpinBox* Sp1 = nullptr;
    RichCheckBox* CheckBox1 = nullptr;
    PromptLineEdit* EditTitlos = nullptr;
    QLabel* Label4 = nullptr;
    PointGridView* HG = nullptr;
    PointGridModel* HGModel = nullptr;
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
