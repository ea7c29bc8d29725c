/*
 * Chooses the folder of the shared files by looking at what exists on disk, with the program
 * folder as both first choice and last resort.
 */
#include "data/system/program_data.h"

#include "data/settings/settings.h"
#include "data/system/program_file.h"
#include "data/table/egsa_table_loader.h"
#include "data/table/table_key.h"

#include <string_view>
#include <system_error>

namespace tessaro {

namespace {

// Any one of them marks the folder as the program's own.
constexpr std::string_view kSharedFiles[] = {kTableFileName, kTableKeyFileName, kSettingsFileName, "Tessaro.hlp",
                                             "Reports"};

// A name that cannot be examined counts as absent, since exists then returns false and the search
// goes on.
bool HoldsSharedFiles(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const std::string_view name : kSharedFiles)
        if (std::filesystem::exists(folder / name, ec)) return true;
    return false;
}

}  // namespace

std::filesystem::path ProgramDataFolder(const std::filesystem::path& programFolder) {
    if (HoldsSharedFiles(programFolder)) return programFolder;
    // Worked out from the text of the path alone, without resolving links: /usr/bin gives
    // /usr/share/tessaro.
    const std::filesystem::path shared = (programFolder.parent_path() / "share" / "tessaro").lexically_normal();
    std::error_code ec;
    if (std::filesystem::is_directory(shared, ec)) return shared;
    return programFolder;
}

std::filesystem::path ProgramDataFolder() { return ProgramDataFolder(ProgramFolderPath()); }

}  // namespace tessaro
