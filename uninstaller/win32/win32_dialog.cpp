/*
 * Shows the uninstall dialog modally and connects its window messages to UninstallDialog.
 * RunUninstallDialog keeps a Session on its stack and passes its address to DialogProc, which on
 * WM_INITDIALOG stores it in the window, builds the controls and the logic, and opens the logic.
 * After that, commands go to the logic, which acts on the window through Win32DialogControls. The
 * Session outlives the window because DialogBoxParam returns only once the dialog has ended.
 */
#include "uninstaller/win32/win32_dialog.h"

#include "uninstaller/dialog_controls.h"
#include "uninstaller/text.h"
#include "uninstaller/uninstall_dialog.h"
#include "uninstaller/win32/system_text.h"

#include <memory>

namespace tessaro::uninstal::win32 {

namespace {

constexpr int kDialogTemplate = 102;
constexpr int kMessageArea = 1000;
constexpr int kFolderBox = 1001;
constexpr int kBrowseButton = 1002;
constexpr int kUninstallButton = IDOK;
constexpr int kCancelButton = IDCANCEL;

class Win32DialogControls : public DialogControls {
public:
    explicit Win32DialogControls(HWND dialog) : dialog_(dialog) {}

    void CentreOnScreen() override {
        RECT r;
        GetWindowRect(dialog_, &r);
        const int width = r.right - r.left;
        const int height = r.bottom - r.top;
        // On a screen 1024 wide, a dialog 400 wide gets x = 312. The zero size and null window are
        // ignored because of the flags.
        SetWindowPos(dialog_, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                     (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    void HideBrowseButton() override { ShowWindow(GetDlgItem(dialog_, kBrowseButton), SW_HIDE); }
    void SetMessageText(const std::string& text) override {
        SetDlgItemText(dialog_, kMessageArea, ToSystem(text).c_str());
        // The removal runs without a message loop; paint the line now.
        UpdateWindow(GetDlgItem(dialog_, kMessageArea));
    }
    void SetFolderText(const std::string& text) override {
        // Setting the text makes the box send EN_CHANGE, so FolderTextChanged runs before this
        // call returns.
        SetDlgItemText(dialog_, kFolderBox, ToSystem(text).c_str());
    }
    std::string FolderText() override {
        HWND box = GetDlgItem(dialog_, kFolderBox);
        // One character more than the length, for the terminating NUL; the resize below cuts the
        // text to what was really copied.
        SysString text(static_cast<std::size_t>(GetWindowTextLength(box)) + 1, TEXT('\0'));
        const int length = GetWindowText(box, text.data(), static_cast<int>(text.size()));
        text.resize(static_cast<std::size_t>(length > 0 ? length : 0));
        return FromSystem(text);
    }
    void EnableUninstall(bool enabled) override {
        EnableWindow(GetDlgItem(dialog_, kUninstallButton), enabled ? TRUE : FALSE);
    }
    void FocusFolderBox() override {
        // Unlike SetFocus, this message lets the dialog manager keep the default button in step.
        // TRUE says that wParam is a window handle.
        SendMessage(dialog_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog_, kFolderBox)),
                    TRUE);
    }
    void DeselectFolderBox() override {
        // A start of -1 removes the selection.
        SendDlgItemMessage(dialog_, kFolderBox, EM_SETSEL, static_cast<WPARAM>(-1), 0);
        SendDlgItemMessage(dialog_, kFolderBox, EM_SCROLLCARET, 0, 0);
    }
    // EndDialog only marks the dialog as ended; the window lives on until the running dialog
    // procedure returns.
    void Close() override { EndDialog(dialog_, 0); }

private:
    HWND dialog_;
};

// What DialogProc needs for one run of the dialog. The logic refers to the controls, so it is
// declared after them and destroyed before them.
struct Session {
    Platform& platform;
    Win32UserInterface& ui;
    const StartupState& startup;
    const EditorSettingsStore& settings;
    const std::string& commandLine;
    const GreyDialogs& colours;
    std::unique_ptr<Win32DialogControls> controls;
    std::unique_ptr<UninstallDialog> logic;
};

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* session = reinterpret_cast<Session*>(lParam);
        SetWindowLongPtr(dialog, DWLP_USER, lParam);
        session->ui.SetOwner(dialog);
        // Limits what the user can type or paste, not what SetFolderText puts in.
        SendDlgItemMessage(dialog, kFolderBox, EM_LIMITTEXT, kMaxPathChars, 0);
        session->controls = std::make_unique<Win32DialogControls>(dialog);
        session->logic = std::make_unique<UninstallDialog>(session->platform, session->startup,
                                                           session->settings, *session->controls,
                                                           session->commandLine);
        // Runs after the logic is stored in the session, so that an EN_CHANGE set off while
        // opening already finds it.
        session->logic->Open();
        return TRUE;
    }
    auto* session = reinterpret_cast<Session*>(GetWindowLongPtr(dialog, DWLP_USER));
    // Messages such as WM_SETFONT arrive before WM_INITDIALOG, when the window holds no session
    // yet.
    if (!session || !session->logic) return FALSE;

    switch (message) {
        case WM_COMMAND: {
            const int id = LOWORD(wParam);
            const int code = HIWORD(wParam);
            if (id == kFolderBox && code == EN_CHANGE) {
                session->logic->FolderTextChanged(session->controls->FolderText());
            } else if (id == kBrowseButton && code == BN_CLICKED) {
                session->logic->Browse();
            } else if (id == kUninstallButton) {
                session->logic->Uninstall();
            } else if (id == kCancelButton) {
                // Escape and the close box also arrive as IDCANCEL but are no button clicks, so
                // the notification code is not tested.
                session->logic->Cancel();
            } else {
                return FALSE;
            }
            return TRUE;
        }
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            // For these messages the brush itself is the dialog procedure's result; null equals
            // FALSE and leaves the painting to the system.
            return reinterpret_cast<INT_PTR>(session->colours.Colour(message, wParam));
        case WM_DESTROY:
            session->ui.SetOwner(nullptr);
            return FALSE;
        default:
            return FALSE;
    }
}

}  // namespace

void RunUninstallDialog(HINSTANCE instance, Platform& platform, Win32UserInterface& ui,
                        const StartupState& startup, const EditorSettingsStore& settings,
                        const std::string& commandLine, const GreyDialogs& colours) {
    Session session{platform, ui, startup, settings, commandLine, colours, nullptr, nullptr};
    DialogBoxParam(instance, MAKEINTRESOURCE(kDialogTemplate), nullptr, DialogProc,
                   reinterpret_cast<LPARAM>(&session));
}

}  // namespace tessaro::uninstal::win32
