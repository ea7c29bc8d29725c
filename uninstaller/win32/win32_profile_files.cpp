#include "uninstaller/win32/win32_profile_files.h"

#include "uninstaller/win32/system_text.h"

#include <windows.h>

namespace tessaro::uninstal::win32 {

namespace {

// The profile functions cut what does not fit their buffer, telling so only
// by how much they copied; the buffer grows until it holds everything, and
// the caller applies its own limits.
constexpr DWORD kFirstBuffer = 4096;
constexpr DWORD kLargestBuffer = 1u << 22;

SysString ReadProfile(const TCHAR* section, const TCHAR* key, const TCHAR* fallback,
                      const TCHAR* file, DWORD slack) {
    SysString buffer;
    for (DWORD size = kFirstBuffer;; size *= 2) {
        buffer.assign(size, TEXT('\0'));
        const DWORD copied =
            GetPrivateProfileString(section, key, fallback, buffer.data(), size, file);
        if (copied + slack < size || size >= kLargestBuffer) {
            buffer.resize(copied);
            return buffer;
        }
    }
}

}  // namespace

std::vector<std::string> Win32ProfileFiles::KeyNames(const std::string& file,
                                                     const std::string& section) {
    const SysString systemFile = ToSystem(file);
    const SysString systemSection = ToSystem(section);
    // A cut list comes back as size - 2 characters.
    const SysString block =
        ReadProfile(systemSection.c_str(), nullptr, TEXT(""), systemFile.c_str(), 2);
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start < block.size()) {
        const std::size_t end = block.find(TEXT('\0'), start);
        const std::size_t stop = end == SysString::npos ? block.size() : end;
        if (stop == start) break;
        names.push_back(FromSystem(SysView(block).substr(start, stop - start)));
        start = stop + 1;
    }
    return names;
}

std::string Win32ProfileFiles::Value(const std::string& file, const std::string& section,
                                     const std::string& key, const std::string& fallback) {
    const SysString systemFile = ToSystem(file);
    const SysString systemSection = ToSystem(section);
    const SysString systemKey = ToSystem(key);
    const SysString systemFallback = ToSystem(fallback);
    // A cut value comes back as size - 1 characters.
    return FromSystem(ReadProfile(systemSection.c_str(), systemKey.c_str(),
                                  systemFallback.c_str(), systemFile.c_str(), 1));
}

}  // namespace tessaro::uninstal::win32
