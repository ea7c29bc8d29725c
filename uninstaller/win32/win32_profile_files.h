// Profile files through GetPrivateProfileString.
#pragma once

#include "uninstaller/profile_files.h"

namespace tessaro::uninstal::win32 {

// Reads key names and values from profile files behind the ProfileFiles interface. It declares no
// fields, so each call names its file and section.
class Win32ProfileFiles : public ProfileFiles {
public:
    std::vector<std::string> KeyNames(const std::string& file, const std::string& section) override;
    std::string Value(const std::string& file, const std::string& section, const std::string& key,
                      const std::string& fallback) override;
};

}  // namespace tessaro::uninstal::win32
