#include "uninstaller/win32/grey_dialogs.h"

namespace tessaro::uninstal::win32 {

namespace {

constexpr COLORREF kLightGrey = RGB(192, 192, 192);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A message box is the system's own dialog; it is made grey by putting a
// window procedure in front of its own while it is shown. A thread-local
// CBT hook catches the box when it is activated for the first time, before
// it paints. One box at a time: the program has one thread and shows its
// boxes one after another.
struct BoxPainting {
    const GreyDialogs* colours = nullptr;
    HHOOK hook = nullptr;
    HWND box = nullptr;
    WNDPROC boxProcedure = nullptr;
};
BoxPainting painting;

LRESULT CALLBACK GreyBoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (const HBRUSH brush = painting.colours->Colour(message, wParam))
        return reinterpret_cast<LRESULT>(brush);
    return CallWindowProc(painting.boxProcedure, window, message, wParam, lParam);
}

bool IsDialogWindow(HWND window) {
    TCHAR name[16];
    return GetClassName(window, name, 16) > 0 && lstrcmp(name, TEXT("#32770")) == 0;
}

LRESULT CALLBACK CatchBox(int code, WPARAM wParam, LPARAM lParam) {
    const HWND window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_ACTIVATE && !painting.box && IsDialogWindow(window)) {
        painting.box = window;
        painting.boxProcedure = reinterpret_cast<WNDPROC>(SetWindowLongPtr(
            window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&GreyBoxProcedure)));
    }
    return CallNextHookEx(painting.hook, code, wParam, lParam);
}

}  // namespace

GreyDialogs::GreyDialogs(bool enabled) {
    if (enabled) brush_ = CreateSolidBrush(kLightGrey);
}

GreyDialogs::~GreyDialogs() {
    if (brush_) DeleteObject(brush_);
}

HBRUSH GreyDialogs::Colour(UINT message, WPARAM deviceContext) const {
    if (!brush_) return nullptr;
    switch (message) {
        case WM_CTLCOLORMSGBOX:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN: {
            const HDC dc = reinterpret_cast<HDC>(deviceContext);
            SetTextColor(dc, kBlack);
            SetBkColor(dc, kLightGrey);
            return brush_;
        }
        default:
            return nullptr;
    }
}

int GreyDialogs::MessageBoxIn(HWND owner, const TCHAR* text, const TCHAR* title,
                              UINT flags) const {
    if (!brush_) return MessageBox(owner, text, title, flags);
    painting = {this, SetWindowsHookEx(WH_CBT, &CatchBox, nullptr, GetCurrentThreadId()),
                nullptr, nullptr};
    const int pressed = MessageBox(owner, text, title, flags);
    if (painting.hook) UnhookWindowsHookEx(painting.hook);
    painting = {};
    return pressed;
}

}  // namespace tessaro::uninstal::win32
