// Where the program's shared files lie (the coefficient table and its key,
// the default settings, the help, the report templates): beside the program
// as on Windows and in build/bin, or in ../share/tessaro of an installation
// under a prefix (/usr/bin/Tessaro reads /usr/share/tessaro).
#pragma once

#include <filesystem>

namespace tessaro {

// The shared-files folder of a program in `programFolder`: the program folder
// itself when it holds any of the shared files; otherwise its
// ../share/tessaro when that folder exists; otherwise the program folder
// (whose missing files are then reported by name there).
std::filesystem::path ProgramDataFolder(const std::filesystem::path& programFolder);

// The same for the running program.
std::filesystem::path ProgramDataFolder();

}  // namespace tessaro
