// TMyFormF: the base of every secondary window, the Qt side of the model's
// WindowFrame (caption rule, modified mark, close question, slot): Escape to
// close, F1 for the window's help topic, the remembered position per window
// ID and the program's colour scheme.
#pragma once

#include "workbench/model/window_frame.h"
#include "workbench/ui/window_placement.h"

#include <QWidget>

namespace tessaro {

class WindowFramework;

class TMyFormF : public QWidget, public WindowFrame {
    Q_OBJECT
public:
    explicit TMyFormF(QWidget* parent = nullptr);
    ~TMyFormF() override;

    WindowPlacement FS;

    // The topic F1 opens: the window ID unless the window changes it.
    int CurrentHelpTopic() const { return helpTopic_; }
    void SetCurrentHelpTopic(int topic) { helpTopic_ = topic; }

    WindowFramework* Framework() const { return framework_; }

    // WindowFrame
    bool IsShown() const override { return isVisible(); }
    void ShowWindow() override { show(); }
    bool BringToFront() override;
    void RequestClose() override { close(); }
    void CaptionChanged() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    friend class WindowFramework;

    WindowFramework* framework_ = nullptr;
    int helpTopic_ = 0;
    bool placementRestored_ = false;
};

}  // namespace tessaro
