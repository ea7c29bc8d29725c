/*
 * Derives the module's path from the program's path as text alone, without consulting the disk.
 */
#include "cli/geo_module_path.h"

namespace tessaro::cli {

std::filesystem::path GeoModulePath(const std::filesystem::path& program) {
    if (program.empty()) return {};
    return (program.parent_path() / ".." / TESSARO_GEO_MODULE_DIR / TESSARO_GEO_MODULE_NAME).lexically_normal();
}

}  // namespace tessaro::cli
