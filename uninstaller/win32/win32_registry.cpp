/*
 * Reads and changes the registry, converting names and text between UTF-8 and the build's
 * character form. A RegKey is either a small number standing for a root or an opened handle, and
 * ToHkey turns both into an HKEY. Keys reached through the 32-bit view are noted in view32_, so
 * that later calls on them ask for the same view. An opened key stays open and noted until
 * CloseKey. Failures come back as an empty optional or false.
 */
#include "uninstaller/win32/win32_registry.h"

#include "uninstaller/win32/system_text.h"

#include <windows.h>

#include <cstring>
#include <vector>

namespace tessaro::uninstal::win32 {

namespace {

// Opened keys are kernel handles, never equal to the small numbers that
// stand for the roots.
HKEY ToHkey(RegKey key) {
    if (key == kClassesRoot) return HKEY_CLASSES_ROOT;
    if (key == kCurrentUser) return HKEY_CURRENT_USER;
    // Both constants name the same root; only the flag from ViewOf tells the two views apart.
    if (key == kLocalMachine || key == kLocalMachine32) return HKEY_LOCAL_MACHINE;
    return reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(key));
}

bool IsRoot(RegKey key) {
    return key == kClassesRoot || key == kCurrentUser || key == kLocalMachine ||
           key == kLocalMachine32;
}

// Registry data taken as text: characters up to the first NUL.
std::string DataAsText(const std::vector<BYTE>& data, DWORD size) {
    // Whole characters only: in the wide build 7 bytes give 3 characters and the odd byte is
    // dropped. The data need not end in a NUL.
    SysString text(size / sizeof(TCHAR), TEXT('\0'));
    if (!text.empty()) std::memcpy(text.data(), data.data(), text.size() * sizeof(TCHAR));
    const std::size_t nul = text.find(TEXT('\0'));
    if (nul != SysString::npos) text.resize(nul);
    return FromSystem(text);
}

}  // namespace

// A 32-bit program lives in the 32-bit view and asks for none: the Windows
// versions before 64-bit Windows do not know the flag.
unsigned long Win32Registry::ViewOf(RegKey key) const {
#ifdef _WIN64
    // True for the 32-bit root itself and for each open key that Opened noted beneath it.
    if (key == kLocalMachine32 || view32_.count(static_cast<std::uintptr_t>(key)))
        return KEY_WOW64_32KEY;
#else
    (void)key;
#endif
    return 0;
}

RegKey Win32Registry::Opened(RegKey parent, void* handle) {
    const RegKey key{reinterpret_cast<std::uintptr_t>(handle)};
    // The view passes from parent to child; without the note, a key opened below this one would be
    // sought in the default view.
    if (ViewOf(parent) != 0) view32_.insert(static_cast<std::uintptr_t>(key));
    return key;
}

std::optional<RegKey> Win32Registry::OpenKey(RegKey parent, const std::string& path,
                                             KeyAccess access) {
    HKEY key = nullptr;
    const REGSAM sam =
        (access == KeyAccess::ReadWrite ? KEY_READ | KEY_WRITE : KEY_READ) | ViewOf(parent);
    if (RegOpenKeyEx(ToHkey(parent), ToSystem(path).c_str(), 0, sam, &key) != ERROR_SUCCESS)
        return std::nullopt;
    return Opened(parent, key);
}

std::optional<RegKey> Win32Registry::CreateKey(RegKey parent, const std::string& path) {
    HKEY key = nullptr;
    // Opens the key if it already exists, so success does not mean that it is new.
    if (RegCreateKeyEx(ToHkey(parent), ToSystem(path).c_str(), 0, nullptr,
                       REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE | ViewOf(parent), nullptr,
                       &key, nullptr) != ERROR_SUCCESS)
        return std::nullopt;
    return Opened(parent, key);
}

std::optional<std::string> Win32Registry::SubkeyName(RegKey key, std::size_t index) {
    // Key names have at most 255 characters.
    TCHAR name[256];
    // Room for 255 characters and the NUL; on return it holds the length without the NUL.
    DWORD length = 256;
    // Fails past the last subkey too, so a caller can count up from 0 until nothing comes back.
    if (RegEnumKeyEx(ToHkey(key), static_cast<DWORD>(index), name, &length, nullptr, nullptr,
                     nullptr, nullptr) != ERROR_SUCCESS)
        return std::nullopt;
    return FromSystem(SysView(name, length));
}

std::optional<RegistryValue> Win32Registry::ValueAt(RegKey key, std::size_t index) {
    DWORD maxName = 0, maxData = 0;
    if (RegQueryInfoKey(ToHkey(key), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr, &maxName, &maxData, nullptr, nullptr) != ERROR_SUCCESS)
        return std::nullopt;
    // The reported longest name leaves out the NUL, hence one more; the data size is in bytes.
    std::vector<TCHAR> name(maxName + 1);
    std::vector<BYTE> data(maxData + sizeof(TCHAR));
    for (;;) {
        // The call overwrites both sizes, so they are set again for each try.
        DWORD nameLength = static_cast<DWORD>(name.size());
        DWORD dataSize = static_cast<DWORD>(data.size());
        DWORD type = 0;
        const LONG result = RegEnumValue(ToHkey(key), static_cast<DWORD>(index), name.data(),
                                         &nameLength, nullptr, &type, data.data(), &dataSize);
        if (result == ERROR_MORE_DATA) {
            // A value grew since the key was asked about its largest ones.
            name.resize(name.size() * 2);
            data.resize(data.size() * 2);
            continue;
        }
        if (result != ERROR_SUCCESS) return std::nullopt;
        return RegistryValue{FromSystem(SysView(name.data(), nameLength)),
                             DataAsText(data, dataSize)};
    }
}

std::optional<std::string> Win32Registry::QueryText(RegKey key, const std::string& name) {
    const SysString systemName = ToSystem(name);
    DWORD size = 0;
    // Without a buffer the call only reports the size in bytes; the second call fetches the data.
    if (RegQueryValueEx(ToHkey(key), systemName.c_str(), nullptr, nullptr, nullptr, &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    std::vector<BYTE> data(size + sizeof(TCHAR));
    // Offers the size first reported, not the spare character. If the value has grown in between,
    // the second call fails and the result is empty.
    DWORD got = size;
    if (RegQueryValueEx(ToHkey(key), systemName.c_str(), nullptr, nullptr, data.data(), &got) !=
        ERROR_SUCCESS)
        return std::nullopt;
    return DataAsText(data, got);
}

bool Win32Registry::SetDefaultText(RegKey key, const std::string& text) {
    const SysString data = ToSystem(text);
    // REG_SZ data is counted in bytes with its NUL: "abc" takes 8 in the wide build and 4 in the
    // ANSI build.
    const DWORD bytes = static_cast<DWORD>((data.size() + 1) * sizeof(TCHAR));
    // The null name selects the key's default value.
    return RegSetValueEx(ToHkey(key), nullptr, 0, REG_SZ,
                         reinterpret_cast<const BYTE*>(data.c_str()), bytes) == ERROR_SUCCESS;
}

bool Win32Registry::DeleteKey(RegKey parent, const std::string& path) {
    const SysString name = ToSystem(path);
#ifdef _WIN64
    // RegDeleteKey cannot be told a view, so a key in the 32-bit view needs the extended call.
    if (const unsigned long view = ViewOf(parent))
        return RegDeleteKeyEx(ToHkey(parent), name.c_str(), view, 0) == ERROR_SUCCESS;
#endif
    // On the Windows NT family this fails while the key still has subkeys, so a tree has to be
    // deleted from the bottom up.
    return RegDeleteKey(ToHkey(parent), name.c_str()) == ERROR_SUCCESS;
}

void Win32Registry::CloseKey(RegKey key) {
    // The roots are predefined handles that OpenKey never opened, so there is nothing to close.
    if (IsRoot(key)) return;
    // Forgotten before closing, because the system may reuse the handle's value for a key in the
    // other view.
    view32_.erase(static_cast<std::uintptr_t>(key));
    RegCloseKey(ToHkey(key));
}

}  // namespace tessaro::uninstal::win32
