/*
 * Checks how the editor's saved settings are read back from either of two places, the registry or
 * QUILLO.INI in the Windows folder. StoreFixture puts a store of each kind over the same in-memory
 * registry and files. A test fills these first, then asks a store for a single value with a
 * fallback or for a whole section as pairs of name and value. The section tests sit right on the
 * length limits, where one more character ends the reading or cuts the value.
 */
#include "uninstaller/editor_settings_store.h"
#include "uninstaller/testing/memory_file_system.h"
#include "uninstaller/testing/memory_registry.h"

#include <gtest/gtest.h>

namespace tessaro::uninstal {
namespace {

using testing::MemoryFileSystem;
using testing::MemoryRegistry;

constexpr const char* kAssociationsKey = "HKCU\\Software\\Morvane\\Quillo\\Associations";

// Drops the values, so that one expectation compares which names came back, in which order and
// where the reading stopped.
std::vector<std::string> Names(const std::vector<SettingPair>& pairs) {
    std::vector<std::string> names;
    for (const auto& p : pairs) names.push_back(p.name);
    return names;
}

// The stores come last because members are initialised in declaration order and both are built
// from registry and files.
struct StoreFixture : ::testing::Test {
    MemoryRegistry registry;
    MemoryFileSystem files{"C:\\WINDOWS"};
    EditorSettingsStore inRegistry{SettingsStoreKind::Registry, registry, files};
    EditorSettingsStore inProfile{SettingsStoreKind::ProfileFile, registry, files};
};

using UninstalSettingsStore = StoreFixture;

TEST_F(UninstalSettingsStore, RegistryValueOrFallback) {
    registry.SetValue("HKCU\\Software\\Morvane\\Quillo\\Install", "Path", "D:\\EDIT");
    registry.SetValue("HKCU\\Software\\Morvane\\Quillo\\Install", "Empty", "");
    EXPECT_EQ(inRegistry.Value("Install", "Path", "-"), "D:\\EDIT");
    EXPECT_EQ(inRegistry.Value("Install", "path", "-"), "D:\\EDIT");
    // A value that exists but is empty comes back empty; the fallback is for a missing value or
    // section.
    EXPECT_EQ(inRegistry.Value("Install", "Empty", "-"), "");
    EXPECT_EQ(inRegistry.Value("Install", "Missing", "-"), "-");
    EXPECT_EQ(inRegistry.Value("Options", "Path", "-"), "-");
    // Lookups that miss count too: a key opened for them has to be closed again.
    EXPECT_EQ(registry.openHandles(), 0u);
}

TEST_F(UninstalSettingsStore, ProfileValueOrFallbackFromTheWindowsFolder) {
    // The blanks around '=' and at the end of the line are not part of the value.
    files.AddFile("C:\\WINDOWS\\QUILLO.INI", "[Install]\r\nPath = D:\\EDIT \r\n");
    EXPECT_EQ(inProfile.Value("install", "PATH", "-"), "D:\\EDIT");
    EXPECT_EQ(inProfile.Value("Install", "Other", "-"), "-");
    EXPECT_EQ(inProfile.Value("Options", "Path", "-"), "-");
    MemoryFileSystem noFile{"C:\\WINDOWS"};
    EXPECT_EQ(EditorSettingsStore(SettingsStoreKind::ProfileFile, registry, noFile)
                  .Value("Install", "Path", "-"),
              "-");
}

TEST_F(UninstalSettingsStore, RegistrySectionStopsAtTheFirstValueTooLongToRead) {
    const std::string name47(47, 'n');
    const std::string data255(255, 'd');
    registry.SetValue(kAssociationsKey, ".txt", "txtfile");
    registry.SetValue(kAssociationsKey, "." + std::string(46, 'x'), "");  // 47 characters
    registry.SetValue(kAssociationsKey, ".dat", data255);
    // This name ends the reading instead of being skipped, so ".doc" is not returned although it
    // would fit.
    registry.SetValue(kAssociationsKey, "." + std::string(47, 'y'), "x");  // 48 characters
    registry.SetValue(kAssociationsKey, ".doc", "Word.Document");

    const auto pairs = inRegistry.ReadSettingsSection("Associations");
    EXPECT_EQ(Names(pairs),
              (std::vector<std::string>{".txt", "." + std::string(46, 'x'), ".dat"}));
    EXPECT_EQ(pairs[2].value, data255);
    EXPECT_EQ(registry.openHandles(), 0u);
}

TEST_F(UninstalSettingsStore, RegistrySectionStopsAtDataOf256Characters) {
    registry.SetValue(kAssociationsKey, ".a", "a");
    registry.SetValue(kAssociationsKey, ".b", std::string(256, 'd'));
    registry.SetValue(kAssociationsKey, ".c", "c");
    EXPECT_EQ(Names(inRegistry.ReadSettingsSection("Associations")),
              (std::vector<std::string>{".a"}));
}

TEST_F(UninstalSettingsStore, MissingRegistrySectionIsEmpty) {
    EXPECT_TRUE(inRegistry.ReadSettingsSection("Associations").empty());
}

TEST_F(UninstalSettingsStore, ProfileSectionWithinItsBlockAndValueLimits) {
    // A first name of 90 characters and 81 of 99, each with its NUL, and the
    // NUL closing the list fill the 8192 characters exactly.
    std::string ini = "[Associations]\r\n." + std::string(89, 'f') + "=" +
                      std::string(9000, 'v') + "\r\n";
    for (int i = 0; i < 90; ++i) {
        // "." and four digits make 5 characters for every i, so 94 of padding bring each name to
        // 99.
        std::string name = "." + std::to_string(1000 + i);
        name += std::string(99 - name.size(), 'n');
        ini += name + "=t\r\n";
    }
    files.AddFile("C:\\WINDOWS\\QUILLO.INI", ini);

    const auto pairs = inProfile.ReadSettingsSection("Associations");
    ASSERT_EQ(pairs.size(), 82u);
    // The 9000 characters are cut to 8191, which with a NUL make 8192.
    EXPECT_EQ(pairs[0].value.size(), 8191u);
    // Index 81 is the loop's name for i = 80, hence 1000 + 80; the nine names after it no longer
    // fit.
    EXPECT_EQ(pairs[81].name.substr(0, 5), ".1080");
    EXPECT_EQ(pairs[81].value, "t");
}

}  // namespace
}  // namespace tessaro::uninstal
