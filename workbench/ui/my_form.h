// TMyFormF: the base of every secondary window. One caption rule, Escape to
// close, an optional modified mark with a question before closing, a
// remembered position per window ID and the program's colour scheme.
#pragma once

#include "workbench/ui/window_placement.h"

#include <QString>
#include <QWidget>

namespace tessaro {

class WindowFramework;

class TMyFormF : public QWidget {
    Q_OBJECT
public:
    explicit TMyFormF(QWidget* parent = nullptr);
    ~TMyFormF() override;

    WindowPlacement FS;
    bool TrackEdits = false;
    bool FreeOnClose = true;
    int Slot = 0;
    int WindowID = 0;
    bool Modified = false;
    bool NoCloseQuery = false;
    QString CloseWarning;
    QString Title;

    virtual void Update_caption();
    virtual void Field_Edited();
    virtual void AfterCreate() {}

    // The topic the help key opens: the window ID unless a window says
    // otherwise.
    int HelpTopic() const { return helpTopic_; }
    void SetHelpTopic(int topic) { helpTopic_ = topic; }

    WindowFramework* Framework() const { return framework_; }

signals:
    void helpRequested(int topic);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    friend class WindowFramework;
    void Create_2ndstep();
    bool FormCloseQuery();
    void FormClose();

    WindowFramework* framework_ = nullptr;
    int helpTopic_ = 0;
    bool placementRestored_ = false;
    bool closedOnce_ = false;
};

}  // namespace tessaro
