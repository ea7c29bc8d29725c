#include "uninstaller/win32/win32_user_interface.h"

#include "uninstaller/win32/wide_text.h"

#include <shlobj.h>

namespace tessaro::uninstal::win32 {

std::optional<std::string> Win32UserInterface::LoadText(MessageId id) {
    wchar_t text[256];
    const int length = LoadStringW(instance_, static_cast<UINT>(id), text, 256);
    if (length <= 0) return std::nullopt;
    return Utf8(std::wstring_view(text, static_cast<std::size_t>(length)));
}

MessageAnswer Win32UserInterface::ShowBox(const std::string& text, const std::string& title,
                                          MessageStyle style) {
    UINT flags = 0;
    switch (style) {
        case MessageStyle::StopOk: flags = MB_ICONSTOP | MB_OK; break;
        case MessageStyle::ExclamationOk: flags = MB_ICONEXCLAMATION | MB_OK; break;
        case MessageStyle::ExclamationOkCancel: flags = MB_ICONEXCLAMATION | MB_OKCANCEL; break;
        case MessageStyle::InformationOk: flags = MB_ICONINFORMATION | MB_OK; break;
    }
    const int pressed = MessageBoxW(owner_, Wide(text).c_str(), Wide(title).c_str(), flags);
    return pressed == IDCANCEL ? MessageAnswer::Cancel : MessageAnswer::Ok;
}

void Win32UserInterface::Beep() { MessageBeep(MB_OK); }

std::optional<std::string> Win32UserInterface::PickFolder(const std::string& title) {
    const std::wstring wideTitle = Wide(title);
    BROWSEINFOW info{};
    info.hwndOwner = owner_;
    info.pidlRoot = nullptr;  // the desktop
    info.lpszTitle = wideTitle.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_RETURNFSANCESTORS;
    LPITEMIDLIST item = SHBrowseForFolderW(&info);
    if (!item) return std::nullopt;

    std::optional<std::string> folder;
    wchar_t path[MAX_PATH];
    if (SHGetPathFromIDListW(item, path)) folder = Utf8(path);

    IMalloc* allocator = nullptr;
    if (SUCCEEDED(SHGetMalloc(&allocator))) {
        allocator->Free(item);
        allocator->Release();
    }
    return folder;
}

}  // namespace tessaro::uninstal::win32
