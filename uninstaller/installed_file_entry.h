// One installed file as the installer recorded it in SETUP.CFG:
//
//   position  0 1 2 3 4 5 6 7 8 9 10...
//             g , f , f , L , a , file name
//
// g a decimal digit (group), f a yes/no flag ('Y' or 'y' is yes, anything
// else no), L the location letter D, W or S in either case, a a hexadecimal
// digit (attribute nibble; its bit 8 keeps the file), then the file name
// relative to the location's folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessaro::uninstal {

enum class FileLocation {
    InstallFolder,  // D
    WindowsFolder,  // W
    SystemFolder,   // S
};

struct InstalledFileEntry {
    static constexpr unsigned kKeepBit = 8;

    unsigned group = 0;
    bool firstFlag = false;
    bool secondFlag = false;
    FileLocation location = FileLocation::InstallFolder;
    unsigned attributes = 0;
    std::string fileName;

    bool KeepsFile() const { return (attributes & kKeepBit) != 0; }
};

// The entry in `value`, or empty when the value is no entry: a character out
// of place at positions 0 to 9, a value that ends before position 10, or a
// file name that does not stay inside its location's folder.
std::optional<InstalledFileEntry> ParseInstalledFileEntry(std::string_view value);

// True for a non-empty name relative to its folder: no leading separator, no
// drive or stream (':'), no part made only of dots and blanks (".." and the
// forms the platform reads as ".."), no trailing separator. The file comes
// from a folder the user can write, while the uninstaller may run with
// rights to delete anywhere.
bool IsContainedFileName(std::string_view name);

}  // namespace tessaro::uninstal
