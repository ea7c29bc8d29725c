// Which Settings.ini is read and which one "Αποθήκευση ως Default" writes.
// The program folder's file holds the installation's defaults; an installed
// program cannot write there, so each user may have a Settings.ini of their
// own in their configuration folder, which then takes its place.
#pragma once

#include "core/prompter.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tessaro {

struct SettingsType;

struct SettingsFolders {
    // The program folder alone, with no user file (tests, --settings).
    SettingsFolders(std::filesystem::path programFolder) : program(std::move(programFolder)) {}  // NOLINT: implicit on purpose
    SettingsFolders(std::filesystem::path programFolder, std::filesystem::path userFolder)
        : program(std::move(programFolder)), user(std::move(userFolder)) {}

    std::filesystem::path program;  // the folder of the program's shared files
    std::filesystem::path user;     // the user's own; empty: none
};

// The user's configuration folder for this program: $XDG_CONFIG_HOME/tessaro,
// or ~/.config/tessaro when XDG_CONFIG_HOME is unset, empty or relative;
// %APPDATA%\Tessaro on Windows. Empty when the environment names no home.
std::filesystem::path UserSettingsFolder();

// The user's home folder ($HOME; %USERPROFILE% on Windows); empty when the
// environment names none or only a relative one.
std::filesystem::path UserHomeFolder();

// The program folder of the running program with the user's folder.
SettingsFolders SettingsFoldersOf(const std::filesystem::path& programFolder);

// True when a file can be created in `folder`: a file is created and removed
// again, so read-only mounts and access rules count whoever runs the program.
bool FolderWritable(const std::filesystem::path& folder);

// The folder whose Settings.ini is read: the user's when it holds one (or
// anything of that name, which is then told of as unreadable), otherwise the
// program folder.
std::filesystem::path SettingsReadFolder(const SettingsFolders& folders);

// The folder Settings.ini is saved in: the user's when it already holds one
// (it is the one read) or when the program folder cannot be written;
// otherwise the program folder.
std::filesystem::path SettingsSaveFolder(const SettingsFolders& folders);

// LoadSettings from SettingsReadFolder.
std::vector<std::string> LoadSettings(const SettingsFolders& folders, SettingsType& settings, Prompter& prompter,
                                      std::string* unreadable = nullptr);

// SaveSettings into SettingsSaveFolder, creating the user's folder when it is
// the one; a failure is reported as SaveSettings reports it.
bool SaveSettings(const SettingsFolders& folders, const SettingsType& settings, Prompter& prompter);

}  // namespace tessaro
