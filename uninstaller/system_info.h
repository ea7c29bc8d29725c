// What the uninstaller asks of the operating system about itself and the
// machine.
#pragma once

#include <string>

namespace tessaro::uninstal {

struct OsVersion {
    unsigned platformId = 0;  // as the operating system reports it
    unsigned major = 0;
    unsigned minor = 0;
};

class SystemInfo {
public:
    virtual ~SystemInfo() = default;

    virtual OsVersion Version() = 0;
    virtual std::string WindowsFolder() = 0;   // with or without a trailing '\'
    virtual std::string ExecutablePath() = 0;  // full path of the running program
};

}  // namespace tessaro::uninstal
