// The uninstaller's command line: switches introduced by '-' or '/', then
// optionally a folder.
#pragma once

#include <string>
#include <string_view>

namespace tessaro::uninstal {

struct CommandLineOptions {
    bool keepSettings = false;  // switch t, either case: leave the editor's settings
    std::string folderText;     // the rest of the line after the switches
};

// Blanks are passed over; '-' or '/' and the next character form a switch
// (letters other than t are ignored); any other character starts the folder
// text, which runs to the end of the line.
CommandLineOptions ScanCommandLine(std::string_view line);

}  // namespace tessaro::uninstal
