#include "uninstaller/win32/win32_registry.h"

#include "uninstaller/win32/wide_text.h"

#include <windows.h>

#include <vector>

namespace tessaro::uninstal::win32 {

namespace {

// Opened keys are kernel handles, never equal to the small numbers that
// stand for the roots.
HKEY ToHkey(RegKey key) {
    if (key == kClassesRoot) return HKEY_CLASSES_ROOT;
    if (key == kCurrentUser) return HKEY_CURRENT_USER;
    if (key == kLocalMachine) return HKEY_LOCAL_MACHINE;
    return reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(key));
}

RegKey FromHkey(HKEY key) { return RegKey{reinterpret_cast<std::uintptr_t>(key)}; }

bool IsRoot(RegKey key) {
    return key == kClassesRoot || key == kCurrentUser || key == kLocalMachine;
}

// Registry data taken as text: UTF-16 units up to the first NUL.
std::string DataAsText(const std::vector<BYTE>& data, DWORD size) {
    std::wstring text(size / sizeof(wchar_t), L'\0');
    if (!text.empty()) memcpy(text.data(), data.data(), text.size() * sizeof(wchar_t));
    const std::size_t nul = text.find(L'\0');
    if (nul != std::wstring::npos) text.resize(nul);
    return Utf8(text);
}

}  // namespace

std::optional<RegKey> Win32Registry::OpenKey(RegKey parent, const std::string& path,
                                             KeyAccess access) {
    HKEY key = nullptr;
    const REGSAM sam = access == KeyAccess::ReadWrite ? KEY_READ | KEY_WRITE : KEY_READ;
    if (RegOpenKeyExW(ToHkey(parent), Wide(path).c_str(), 0, sam, &key) != ERROR_SUCCESS)
        return std::nullopt;
    return FromHkey(key);
}

std::optional<RegKey> Win32Registry::CreateKey(RegKey parent, const std::string& path) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(ToHkey(parent), Wide(path).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_READ | KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return std::nullopt;
    return FromHkey(key);
}

std::optional<std::string> Win32Registry::SubkeyName(RegKey key, std::size_t index) {
    // Key names have at most 255 characters.
    wchar_t name[256];
    DWORD length = 256;
    if (RegEnumKeyExW(ToHkey(key), static_cast<DWORD>(index), name, &length, nullptr, nullptr,
                      nullptr, nullptr) != ERROR_SUCCESS)
        return std::nullopt;
    return Utf8(std::wstring_view(name, length));
}

std::optional<RegistryValue> Win32Registry::ValueAt(RegKey key, std::size_t index) {
    DWORD maxName = 0, maxData = 0;
    if (RegQueryInfoKeyW(ToHkey(key), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr, &maxName, &maxData, nullptr, nullptr) != ERROR_SUCCESS)
        return std::nullopt;
    std::vector<wchar_t> name(maxName + 1);
    std::vector<BYTE> data(maxData + sizeof(wchar_t));
    for (;;) {
        DWORD nameLength = static_cast<DWORD>(name.size());
        DWORD dataSize = static_cast<DWORD>(data.size());
        DWORD type = 0;
        const LONG result = RegEnumValueW(ToHkey(key), static_cast<DWORD>(index), name.data(),
                                          &nameLength, nullptr, &type, data.data(), &dataSize);
        if (result == ERROR_MORE_DATA) {
            // A value grew since the key was asked about its largest ones.
            name.resize(name.size() * 2);
            data.resize(data.size() * 2);
            continue;
        }
        if (result != ERROR_SUCCESS) return std::nullopt;
        return RegistryValue{Utf8(std::wstring_view(name.data(), nameLength)),
                             DataAsText(data, dataSize)};
    }
}

std::optional<std::string> Win32Registry::QueryText(RegKey key, const std::string& name) {
    const std::wstring wideName = Wide(name);
    DWORD size = 0;
    if (RegQueryValueExW(ToHkey(key), wideName.c_str(), nullptr, nullptr, nullptr, &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    std::vector<BYTE> data(size + sizeof(wchar_t));
    DWORD got = size;
    if (RegQueryValueExW(ToHkey(key), wideName.c_str(), nullptr, nullptr, data.data(), &got) !=
        ERROR_SUCCESS)
        return std::nullopt;
    return DataAsText(data, got);
}

bool Win32Registry::SetDefaultText(RegKey key, const std::string& text) {
    const std::wstring wide = Wide(text);
    const DWORD bytes = static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(ToHkey(key), nullptr, 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(wide.c_str()), bytes) == ERROR_SUCCESS;
}

bool Win32Registry::DeleteKey(RegKey parent, const std::string& path) {
    return RegDeleteKeyW(ToHkey(parent), Wide(path).c_str()) == ERROR_SUCCESS;
}

void Win32Registry::CloseKey(RegKey key) {
    if (!IsRoot(key)) RegCloseKey(ToHkey(key));
}

}  // namespace tessaro::uninstal::win32
