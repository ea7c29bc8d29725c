// Profile (INI) files read the way the platform's profile functions read
// them: section and key names compared without regard to case, a file named
// without a folder looked for in the Windows folder.
#pragma once

#include <string>
#include <vector>

namespace tessaro::uninstal {

class ProfileFiles {
public:
    virtual ~ProfileFiles() = default;

    // The key names of `section` in file order, all of them and whole; empty
    // when the file or the section is missing.
    virtual std::vector<std::string> KeyNames(const std::string& file,
                                              const std::string& section) = 0;
    // The whole value of `key`, or `fallback` when the key is missing.
    virtual std::string Value(const std::string& file, const std::string& section,
                              const std::string& key, const std::string& fallback) = 0;
};

}  // namespace tessaro::uninstal
