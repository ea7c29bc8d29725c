/*
 * Reads the uninstaller's command line once, left to right, taking switches until another
 * character starts the folder text.
 */
#include "uninstaller/command_line.h"

namespace tessaro::uninstal {

CommandLineOptions ScanCommandLine(std::string_view line) {
    CommandLineOptions options;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ') {
            ++i;
        } else if (c == '-' || c == '/') {
            ++i;
            // A '-' or '/' at the very end has no letter to read.
            if (i == line.size()) break;
            if (line[i] == 't' || line[i] == 'T') options.keepSettings = true;
            // The letter is one character, however many bytes it takes.
            do ++i;
            while (i < line.size() && (static_cast<unsigned char>(line[i]) & 0xC0u) == 0x80u);
        } else {
            // A switch is one letter: "-tx" sets t and makes "x" the folder text.
            options.folderText = std::string(line.substr(i));
            break;
        }
    }
    return options;
}

}  // namespace tessaro::uninstal
