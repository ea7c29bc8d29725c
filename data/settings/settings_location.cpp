#include "data/settings/settings_location.h"

#include "data/settings/settings.h"
#include "data/system/path_text.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

namespace tessaro {

namespace {

[[maybe_unused]] std::filesystem::path EnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::filesystem::path() : std::filesystem::path(value);
}

// Anything of that name counts: a folder or an unreadable file named
// Settings.ini is the user's, to be told of, not passed over in silence.
bool HasSettingsFile(const std::filesystem::path& folder) {
    if (folder.empty()) return false;
    std::error_code ec;
    return std::filesystem::symlink_status(SettingsPath(folder), ec).type() != std::filesystem::file_type::not_found &&
           !ec;
}

}  // namespace

std::filesystem::path UserSettingsFolder() {
#ifdef _WIN32
    // The wide form: a user name outside the ANSI code page survives.
    const wchar_t* value = _wgetenv(L"APPDATA");
    const std::filesystem::path appData = value == nullptr ? std::filesystem::path() : std::filesystem::path(value);
    return appData.is_absolute() ? appData / "Tessaro" : std::filesystem::path();
#else
    // A relative XDG_CONFIG_HOME is to be ignored.
    const std::filesystem::path config = EnvironmentPath("XDG_CONFIG_HOME");
    if (config.is_absolute()) return config / "tessaro";
    const std::filesystem::path home = EnvironmentPath("HOME");
    return home.is_absolute() ? home / ".config" / "tessaro" : std::filesystem::path();
#endif
}

std::filesystem::path UserHomeFolder() {
#ifdef _WIN32
    const wchar_t* value = _wgetenv(L"USERPROFILE");
    const std::filesystem::path home = value == nullptr ? std::filesystem::path() : std::filesystem::path(value);
#else
    const std::filesystem::path home = EnvironmentPath("HOME");
#endif
    return home.is_absolute() ? home : std::filesystem::path();
}

SettingsFolders SettingsFoldersOf(const std::filesystem::path& programFolder) {
    return SettingsFolders(programFolder, UserSettingsFolder());
}

bool FolderWritable(const std::filesystem::path& folder) {
    // Permission bits alone would not do: they do not stop root, and a
    // read-only mount or an access rule stops whoever runs the program.
    std::random_device rd;
    const std::filesystem::path probe = folder / (".tessaro-write-probe-" + std::to_string(rd()));
    {
        std::ofstream out(probe, std::ios::binary | std::ios::app);
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::remove(probe, ec);
    return true;
}

std::filesystem::path SettingsReadFolder(const SettingsFolders& folders) {
    return HasSettingsFile(folders.user) ? folders.user : folders.program;
}

std::filesystem::path SettingsSaveFolder(const SettingsFolders& folders) {
    if (folders.user.empty()) return folders.program;
    if (HasSettingsFile(folders.user) || !FolderWritable(folders.program)) return folders.user;
    return folders.program;
}

std::vector<std::string> LoadSettings(const SettingsFolders& folders, SettingsType& settings, Prompter& prompter,
                                      std::string* unreadable) {
    return LoadSettings(SettingsReadFolder(folders), settings, prompter, unreadable);
}

bool SaveSettings(const SettingsFolders& folders, const SettingsType& settings, Prompter& prompter) {
    const std::filesystem::path folder = SettingsSaveFolder(folders);
    if (folder != folders.program) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        // A folder that could not be made shows up as the file that cannot be written.
    }
    return SaveSettings(folder, settings, prompter);
}

}  // namespace tessaro
