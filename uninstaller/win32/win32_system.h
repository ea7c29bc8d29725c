// Files and system facts through the Win32 API.
#pragma once

#include "uninstaller/file_system.h"
#include "uninstaller/system_info.h"

namespace tessaro::uninstal::win32 {

class Win32FileSystem : public FileSystem {
public:
    DeleteOutcome RemoveFile(const std::string& path) override;
    // True for folders as well as files; false whenever the attributes cannot be read, not only
    // when the path is missing.
    bool HasAttributes(const std::string& path) override;
};

class Win32SystemInfo : public SystemInfo {
public:
    OsVersion Version() override;
    // Empty when the system gives no folder.
    std::string WindowsFolder() override;
    std::string ExecutablePath() override;
};

}  // namespace tessaro::uninstal::win32
