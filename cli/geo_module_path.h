// Where tessaro-cli's module with PROJ and GDAL lies: at a fixed place
// relative to the program file (../lib/tessaro/ from bin/, in the build
// folder as in an installation), never found through the current folder or
// the environment.
#pragma once

#include <filesystem>

namespace tessaro::cli {

// The module of the program file `program`; empty when `program` is empty
// (the system did not say where the program lies).
std::filesystem::path GeoModulePath(const std::filesystem::path& program);

}  // namespace tessaro::cli
