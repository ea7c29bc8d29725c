// The kind of Windows the uninstaller runs on, and the version word by which
// it tells Windows 4.0 and later from the versions before.
#pragma once

#include "uninstaller/system_info.h"

namespace tessaro::uninstal {

enum class PlatformKind {
    Other = 0,
    Win32s = 1,
    Windows95 = 2,
    WindowsNt = 3,
};

PlatformKind PlatformKindFromId(unsigned platformId);

// Major version × 256 + minor version.
constexpr unsigned VersionWord(unsigned major, unsigned minor) { return major * 256 + minor; }

inline constexpr unsigned kVersion40 = VersionWord(4, 0);

constexpr bool IsVersion40OrLater(unsigned versionWord) { return versionWord >= kVersion40; }

// Where the editor keeps its own settings.
enum class SettingsStoreKind { Registry, ProfileFile };

SettingsStoreKind SettingsStoreFor(PlatformKind kind);

// What the start-up decides once from the operating system's answers.
struct StartupState {
    PlatformKind platformKind = PlatformKind::Other;
    unsigned versionWord = 0;
    bool greyDialogs = false;  // light grey background and black text below 4.0
    SettingsStoreKind settingsStore = SettingsStoreKind::ProfileFile;
};

StartupState DecideStartup(const OsVersion& os);

}  // namespace tessaro::uninstal
