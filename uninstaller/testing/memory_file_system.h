// An in-memory file system for tests, with profile-file reading over its
// files. Paths are Windows paths ("C:\QUILLO\SETUP.CFG") compared without
// regard to case; a file named without a folder is looked for in the
// Windows folder, as the platform's profile functions do.
#pragma once

#include "uninstaller/file_system.h"
#include "uninstaller/profile_files.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace tessaro::uninstal::testing {

class MemoryFileSystem : public FileSystem, public ProfileFiles {
public:
    explicit MemoryFileSystem(std::string windowsFolder);

    void AddFolder(const std::string& path);
    // Adds the file and the folders on its way.
    void AddFile(const std::string& path, const std::string& content = "");
    bool HasFile(const std::string& path) const;
    void Lock(const std::string& path);  // the file resists deletion

    // Every path RemoveFile was asked for, in order.
    const std::vector<std::string>& removals() const { return removals_; }
    // Every path HasAttributes was asked about, in order.
    const std::vector<std::string>& attributeQueries() const { return attributeQueries_; }

    DeleteOutcome RemoveFile(const std::string& path) override;
    bool HasAttributes(const std::string& path) override;

    std::vector<std::string> KeyNames(const std::string& file, const std::string& section) override;
    std::string Value(const std::string& file, const std::string& section, const std::string& key,
                      const std::string& fallback) override;

private:
    struct Line {
        std::string key;
        std::string value;
    };
    std::string ProfilePath(const std::string& file) const;
    const std::vector<Line>* Section(const std::string& file, const std::string& section,
                                     std::vector<Line>& storage) const;

    std::string windowsFolder_;
    std::map<std::string, std::string> files_;  // by normalised path
    std::set<std::string> folders_;
    std::set<std::string> locked_;
    std::vector<std::string> removals_;
    std::vector<std::string> attributeQueries_;
};

}  // namespace tessaro::uninstal::testing
