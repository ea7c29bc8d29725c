// The string table, message boxes, beep and folder picker of Windows.
#pragma once

#include "uninstaller/user_interface.h"
#include "uninstaller/win32/grey_dialogs.h"

#include <windows.h>

namespace tessaro::uninstal::win32 {

class Win32UserInterface : public UserInterface {
public:
    Win32UserInterface(HINSTANCE instance, const GreyDialogs& colours)
        : instance_(instance), colours_(colours) {}

    // The window that owns the message boxes and the folder picker.
    void SetOwner(HWND owner) { owner_ = owner; }

    std::optional<std::string> LoadText(MessageId id) override;
    MessageAnswer ShowBox(const std::string& text, const std::string& title,
                          MessageStyle style) override;
    void Beep() override;
    std::optional<std::string> PickFolder(const std::string& title) override;

private:
    HINSTANCE instance_;
    const GreyDialogs& colours_;
    HWND owner_ = nullptr;
};

}  // namespace tessaro::uninstal::win32
