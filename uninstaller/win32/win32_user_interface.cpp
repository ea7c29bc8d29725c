/*
 * Shows string-table texts, message boxes and the shell's folder picker, and turns the Win32
 * results into the interface's own types. The boxes and the picker belong to owner_, which is null
 * until SetOwner is called. The picker loads SHELL32 for the length of one call and gives no
 * folder if the library or a needed function is absent.
 */
#include "uninstaller/win32/win32_user_interface.h"

#include "uninstaller/win32/system_text.h"

#include <shlobj.h>

namespace tessaro::uninstal::win32 {

namespace {

// The folder picker lives in the shell of Windows 4.0 and later. It is
// looked up when asked for rather than imported, so that the program still
// loads on the versions before, whose SHELL32 lacks it.
#ifdef UNICODE
constexpr const char* kBrowseForFolder = "SHBrowseForFolderW";
constexpr const char* kPathFromIdList = "SHGetPathFromIDListW";
#else
constexpr const char* kBrowseForFolder = "SHBrowseForFolderA";
constexpr const char* kPathFromIdList = "SHGetPathFromIDListA";
#endif

using BrowseForFolderFunction = LPITEMIDLIST(WINAPI*)(LPBROWSEINFO);
using PathFromIdListFunction = BOOL(WINAPI*)(LPCITEMIDLIST, LPTSTR);
using GetMallocFunction = HRESULT(WINAPI*)(IMalloc**);

template <typename Function>
Function Lookup(HMODULE module, const char* name) {
    // Through the generic function pointer type, which any function pointer
    // converts to and back.
    return reinterpret_cast<Function>(
        reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// Holds one reference to SHELL32 for the object's lifetime. Copying is barred because each copy
// would release that same reference.
class ShellLibrary {
public:
    ShellLibrary() : module_(LoadLibrary(TEXT("SHELL32.DLL"))) {}
    ~ShellLibrary() {
        if (module_) FreeLibrary(module_);
    }
    ShellLibrary(const ShellLibrary&) = delete;
    ShellLibrary& operator=(const ShellLibrary&) = delete;

    HMODULE get() const { return module_; }

private:
    HMODULE module_;
};

}  // namespace

std::optional<std::string> Win32UserInterface::LoadText(MessageId id) {
    TCHAR text[256];
    const int length = LoadString(instance_, static_cast<UINT>(id), text, 256);
    // LoadString gives 0 for a missing string, so an empty entry counts as missing too. Texts
    // longer than 255 characters are cut to fit the buffer.
    if (length <= 0) return std::nullopt;
    return FromSystem(SysView(text, static_cast<std::size_t>(length)));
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
    const int pressed =
        colours_.MessageBoxIn(owner_, ToSystem(text).c_str(), ToSystem(title).c_str(), flags);
    // Only Cancel is told apart; every other result, 0 included, counts as Ok.
    return pressed == IDCANCEL ? MessageAnswer::Cancel : MessageAnswer::Ok;
}

void Win32UserInterface::Beep() { MessageBeep(MB_OK); }

std::optional<std::string> Win32UserInterface::PickFolder(const std::string& title) {
    // Has to outlive every call through the pointers looked up below, since they point into the
    // library its destructor releases.
    const ShellLibrary shell;
    if (!shell.get()) return std::nullopt;
    const auto browse = Lookup<BrowseForFolderFunction>(shell.get(), kBrowseForFolder);
    const auto pathFromIdList = Lookup<PathFromIdListFunction>(shell.get(), kPathFromIdList);
    const auto getMalloc = Lookup<GetMallocFunction>(shell.get(), "SHGetMalloc");
    if (!browse || !pathFromIdList || !getMalloc) return std::nullopt;

    // Kept in a named variable because lpszTitle only points at the text, which must live until
    // the dialog closes.
    const SysString systemTitle = ToSystem(title);
    BROWSEINFO info{};
    info.hwndOwner = owner_;
    info.pidlRoot = nullptr;  // the desktop
    info.lpszTitle = systemTitle.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_RETURNFSANCESTORS;
    LPITEMIDLIST item = browse(&info);
    if (!item) return std::nullopt;

    std::optional<std::string> folder;
    TCHAR path[MAX_PATH];
    // Fails for an item that has no file system path; folder then stays empty, but the item is
    // still freed below.
    if (pathFromIdList(item, path)) folder = FromSystem(path);

    // The caller owns the returned item list and frees it with the shell's allocator, whose own
    // reference is then released.
    IMalloc* allocator = nullptr;
    if (SUCCEEDED(getMalloc(&allocator))) {
        allocator->Free(item);
        allocator->Release();
    }
    return folder;
}

}  // namespace tessaro::uninstal::win32
