/*
 * Turns the operating system's answers into the start-up decisions: the platform id gives the
 * kind, the kind alone picks the settings store, and the version word alone decides the grey
 * dialogs.
 */
#include "uninstaller/platform_kind.h"

namespace tessaro::uninstal {

PlatformKind PlatformKindFromId(unsigned platformId) {
    switch (platformId) {
        case 0: return PlatformKind::Win32s;
        case 1: return PlatformKind::Windows95;
        case 2: return PlatformKind::WindowsNt;
        default: return PlatformKind::Other;
    }
}

SettingsStoreKind SettingsStoreFor(PlatformKind kind) {
    return (kind == PlatformKind::Windows95 || kind == PlatformKind::WindowsNt)
               ? SettingsStoreKind::Registry
               : SettingsStoreKind::ProfileFile;
}

StartupState DecideStartup(const OsVersion& os) {
    StartupState s;
    s.platformKind = PlatformKindFromId(os.platformId);
    // Version 3.51 gives 3 * 256 + 51 = 819, below the 1024 of 4.0, so its dialogs are grey.
    s.versionWord = VersionWord(os.major, os.minor);
    s.greyDialogs = !IsVersion40OrLater(s.versionWord);
    s.settingsStore = SettingsStoreFor(s.platformKind);
    return s;
}

}  // namespace tessaro::uninstal
