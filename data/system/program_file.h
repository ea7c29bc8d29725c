// Where the running program lies: its settings, coefficient table and key
// file are looked for beside it.
#pragma once

#include <filesystem>

namespace tessaro {

// The full name of the running program file; empty when the system does not
// tell.
std::filesystem::path ProgramFilePath();

// The folder of the program file, or "." when it is not known.
std::filesystem::path ProgramFolderPath();

}  // namespace tessaro
