#include "uninstaller/win32/win32_profile_files.h"

#include "uninstaller/win32/wide_text.h"

#include <windows.h>

namespace tessaro::uninstal::win32 {

namespace {

// The profile functions cut what does not fit their buffer, telling so only
// by how much they copied; the buffer grows until it holds everything, and
// the caller applies its own limits.
constexpr DWORD kFirstBuffer = 4096;
constexpr DWORD kLargestBuffer = 1u << 22;

std::wstring ReadProfile(const wchar_t* section, const wchar_t* key, const wchar_t* fallback,
                         const wchar_t* file, DWORD slack) {
    std::wstring buffer;
    for (DWORD size = kFirstBuffer;; size *= 2) {
        buffer.assign(size, L'\0');
        const DWORD copied =
            GetPrivateProfileStringW(section, key, fallback, buffer.data(), size, file);
        if (copied + slack < size || size >= kLargestBuffer) {
            buffer.resize(copied);
            return buffer;
        }
    }
}

}  // namespace

std::vector<std::string> Win32ProfileFiles::KeyNames(const std::string& file,
                                                     const std::string& section) {
    const std::wstring wideFile = Wide(file);
    const std::wstring wideSection = Wide(section);
    // A cut list comes back as size - 2 characters.
    const std::wstring block = ReadProfile(wideSection.c_str(), nullptr, L"", wideFile.c_str(), 2);
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start < block.size()) {
        const std::size_t end = block.find(L'\0', start);
        const std::size_t stop = end == std::wstring::npos ? block.size() : end;
        if (stop == start) break;
        names.push_back(Utf8(std::wstring_view(block).substr(start, stop - start)));
        start = stop + 1;
    }
    return names;
}

std::string Win32ProfileFiles::Value(const std::string& file, const std::string& section,
                                     const std::string& key, const std::string& fallback) {
    const std::wstring wideFile = Wide(file);
    const std::wstring wideSection = Wide(section);
    const std::wstring wideKey = Wide(key);
    const std::wstring wideFallback = Wide(fallback);
    // A cut value comes back as size - 1 characters.
    return Utf8(ReadProfile(wideSection.c_str(), wideKey.c_str(), wideFallback.c_str(),
                            wideFile.c_str(), 1));
}

}  // namespace tessaro::uninstal::win32
