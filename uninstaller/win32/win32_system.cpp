/*
 * Deletes files, tests paths for existence and reads the Windows version and folders through the
 * Win32 API. Paths are converted by ToSystem on the way in and FromSystem on the way out, so
 * callers handle only std::string. No state is kept between calls, and a failed version or folder
 * query gives a default or empty value.
 */
#include "uninstaller/win32/win32_system.h"

#include "uninstaller/win32/system_text.h"

#include <windows.h>

#include <vector>

namespace tessaro::uninstal::win32 {

DeleteOutcome Win32FileSystem::RemoveFile(const std::string& path) {
    if (DeleteFile(ToSystem(path).c_str())) return DeleteOutcome::Deleted;
    // Only a missing file counts as gone; a missing folder on the way
    // (ERROR_PATH_NOT_FOUND) does not.
    return GetLastError() == ERROR_FILE_NOT_FOUND ? DeleteOutcome::NotFound
                                                  : DeleteOutcome::Failed;
}

bool Win32FileSystem::HasAttributes(const std::string& path) {
    return GetFileAttributes(ToSystem(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

OsVersion Win32SystemInfo::Version() {
    OSVERSIONINFO info{};
    info.dwOSVersionInfoSize = sizeof info;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (!GetVersionEx(&info)) return {};
#pragma GCC diagnostic pop
    return {static_cast<unsigned>(info.dwPlatformId), static_cast<unsigned>(info.dwMajorVersion),
            static_cast<unsigned>(info.dwMinorVersion)};
}

std::string Win32SystemInfo::WindowsFolder() {
    TCHAR folder[MAX_PATH];
    const UINT length = GetWindowsDirectory(folder, MAX_PATH);
    // A buffer that is too small yields the size needed instead of the length copied, so MAX_PATH
    // or more means no usable text.
    if (length == 0 || length >= MAX_PATH) return {};
    return FromSystem(SysView(folder, length));
}

std::string Win32SystemInfo::ExecutablePath() {
    std::vector<TCHAR> path(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetModuleFileName(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        // A cut-off path reports the full buffer size, so only a smaller length is complete;
        // otherwise 260 characters grow to 520, then 1040.
        if (length < path.size()) return FromSystem(SysView(path.data(), length));
        path.resize(path.size() * 2);
    }
}

}  // namespace tessaro::uninstal::win32
