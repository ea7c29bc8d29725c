// The light grey background and black text that the program's dialogs, its
// message boxes among them, get below Windows 4.0, where the system would
// draw them white.
#pragma once

#include <windows.h>

namespace tessaro::uninstal::win32 {

class GreyDialogs {
public:
    explicit GreyDialogs(bool enabled);
    ~GreyDialogs();
    GreyDialogs(const GreyDialogs&) = delete;
    GreyDialogs& operator=(const GreyDialogs&) = delete;

    bool enabled() const { return brush_ != nullptr; }

    // Answers a WM_CTLCOLOR... message of a dialog: the brush to paint with
    // (its colours set on the device context), or null to leave the message
    // to the system.
    HBRUSH Colour(UINT message, WPARAM deviceContext) const;

    // Shows a message box (MessageBox's arguments), grey when enabled.
    int MessageBoxIn(HWND owner, const TCHAR* text, const TCHAR* title, UINT flags) const;

private:
    HBRUSH brush_ = nullptr;
};

}  // namespace tessaro::uninstal::win32
