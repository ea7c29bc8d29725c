// The desktop program's answer to Prompter: modal QMessageBox boxes with the
// program's icon kinds and Greek button captions.
#pragma once

#include "core/prompter.h"

#include <QString>

#include <functional>

class QWidget;

namespace tessaro {

// A carriage return in a message is a line break.
QString MessageTextForDisplay(const std::string& text);

class QtPrompter : public Prompter {
public:
    explicit QtPrompter(QWidget* parentWindow = nullptr) : parent_(parentWindow) {}

    void SetParentWindow(QWidget* w) { parent_ = w; }
    // What "open the system selection dialog" does (the main window binds it).
    void SetSystemDialogOpener(std::function<void()> open) { openSystemDialog_ = std::move(open); }

    Answer ShowMessage(const std::string& text, IconKind icon, ButtonSet buttons) override;
    void ShowSystemDialog() override;

private:
    QWidget* parent_ = nullptr;
    std::function<void()> openSystemDialog_;
};

}  // namespace tessaro
