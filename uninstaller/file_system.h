// The file operations of the uninstaller.
#pragma once

#include <string>

namespace tessaro::uninstal {

enum class DeleteOutcome {
    Deleted,
    NotFound,  // the folder exists and the file is not in it
    Failed,    // anything else, a missing folder on the way included
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual DeleteOutcome RemoveFile(const std::string& path) = 0;
    // True when the file system reports attributes for `path` (a file or a
    // folder that exists and can be reached).
    virtual bool HasAttributes(const std::string& path) = 0;
};

}  // namespace tessaro::uninstal
