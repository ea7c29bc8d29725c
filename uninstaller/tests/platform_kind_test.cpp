/*
 * Checks what the uninstaller settles at startup. DecideStartup turns the platform number and
 * version into the platform kind, the settings store, the version word and the look of the
 * dialogs; BuildSectionNames gives the settings sections in a fixed order.
 */
#include "uninstaller/platform_kind.h"
#include "uninstaller/section_names.h"

#include <gtest/gtest.h>

namespace tessaro::uninstal {
namespace {

// Numbers 1 and 2 use the registry. The others, unknown ones included, fall back to the profile
// file.
TEST(UninstalStartup, PlatformKindAndSettingsStoreFollowThePlatformId) {
    struct Case {
        unsigned id;
        PlatformKind kind;
        SettingsStoreKind store;
    };
    const Case cases[] = {
        {0, PlatformKind::Win32s, SettingsStoreKind::ProfileFile},
        {1, PlatformKind::Windows95, SettingsStoreKind::Registry},
        {2, PlatformKind::WindowsNt, SettingsStoreKind::Registry},
        {3, PlatformKind::Other, SettingsStoreKind::ProfileFile},
        {0xFFFFFFFFu, PlatformKind::Other, SettingsStoreKind::ProfileFile},
    };
    for (const auto& c : cases) {
        const StartupState s = DecideStartup({c.id, 4, 0});
        EXPECT_EQ(s.platformKind, c.kind) << c.id;
        EXPECT_EQ(s.settingsStore, c.store) << c.id;
    }
}

TEST(UninstalStartup, VersionWordAndTheThresholdAtFourPointZero) {
    struct Case {
        unsigned major, minor, word;
        bool grey;
    };
    // The word is major * 256 + minor: 3.10 gives 768 + 10 = 778 and 4.0 gives 1024, the first
    // word without grey dialogs.
    const Case cases[] = {
        {3, 10, 778, true},    // Windows NT 3.1, Win32s on Windows 3.1
        {3, 95, 863, true},
        {3, 255, 1023, true},  // the last word below 4.0
        {4, 0, 1024, false},
        {4, 10, 1034, false},  // Windows 98
        {10, 0, 2560, false},
    };
    for (const auto& c : cases) {
        const StartupState s = DecideStartup({2, c.major, c.minor});
        EXPECT_EQ(s.versionWord, c.word);
        EXPECT_EQ(s.greyDialogs, c.grey) << c.word;
        EXPECT_EQ(IsVersion40OrLater(s.versionWord), !c.grey) << c.word;
    }
}

// Other code picks sections by index, so a changed order would make it read the wrong one.
TEST(UninstalStartup, SectionNamesByPosition) {
    const auto names = BuildSectionNames();
    ASSERT_EQ(names.size(), 9u);
    EXPECT_EQ(names[0], "Options");
    EXPECT_EQ(names[2], "User Tools");
    EXPECT_EQ(names[5], "Recent File List");
    EXPECT_EQ(names[kAssociationsSection], "Associations");
    EXPECT_EQ(names[kInstallSection], "Install");
}

}  // namespace
}  // namespace tessaro::uninstal
