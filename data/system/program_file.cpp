/*
 * Asks the system for the running program's file name and takes the folder from it; systems other
 * than Windows and Linux give an empty name, and so the folder ".".
 */
#include "data/system/program_file.h"

#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace tessaro {

std::filesystem::path ProgramFilePath() {
#ifdef _WIN32
    // Long paths exceed MAX_PATH; grow until the name fits.
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (n == 0) return {};
        // A name that was cut short returns the full buffer size, so only a smaller count proves
        // that it fitted.
        if (n < name.size()) {
            name.resize(n);
            return std::filesystem::path(name);
        }
        // The size doubles from 260, so 33280 is the last one tried.
        if (name.size() >= 32768) return {};
        name.resize(name.size() * 2);
    }
#elif defined(__linux__)
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self;
#else
    return {};
#endif
}

std::filesystem::path ProgramFolderPath() {
    const std::filesystem::path self = ProgramFilePath();
    return self.empty() ? std::filesystem::path(".") : self.parent_path();
}

}  // namespace tessaro
