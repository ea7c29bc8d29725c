#include "core/testing/scripted_prompter.h"
#include "data/settings/ini_file.h"
#include "data/settings/settings.h"
#include "data/settings/settings_location.h"
#include "data/testing/printers.h"
#include "data/testing/read_only_folder.h"
#include "data/testing/temp_folder.h"
#include "data/text/windows1253.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

namespace tessaro {
namespace {

using testing::ReadOnlyFolder;
using testing::ScriptedPrompter;
using testing::TempFolder;

namespace fs = std::filesystem;

// A Settings.ini (Windows-1253) whose result files use `decimal`.
void WriteSettingsFile(const fs::path& folder, const std::string& decimal) {
    fs::create_directories(folder);
    std::ofstream(folder / kSettingsFileName, std::ios::binary)
        << EncodeWindows1253("[" + std::string(kResultSection) + "]\r\nExpDec=" + decimal + "\r\n");
}

std::string FileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The program folder of an installation: the shipped Settings.ini, then made
// read-only as an installed program finds it.
struct InstalledFolders {
    TempFolder temp;
    fs::path program = temp / "share-tessaro";
    fs::path user = temp / "home" / ".config" / "tessaro";
    std::optional<ReadOnlyFolder> readOnly;

    InstalledFolders() { WriteSettingsFile(program, ","); }
    bool MakeProgramReadOnly() {
        readOnly.emplace(program);
        return readOnly->Made();
    }
    SettingsFolders Folders() const { return SettingsFolders(program, user); }
};

#define REQUIRE_READ_ONLY(f) \
    if (!(f).MakeProgramReadOnly()) GTEST_SKIP() << "no way to make a read-only folder here"

TEST(FolderWritable, TellsWhetherAFileCanBeCreated) {
    InstalledFolders f;
    EXPECT_TRUE(FolderWritable(f.program));
    EXPECT_FALSE(FolderWritable(f.temp / "missing"));
    EXPECT_EQ(std::distance(fs::directory_iterator(f.program), fs::directory_iterator()), 1) << "the probe is left behind";
    REQUIRE_READ_ONLY(f);
    EXPECT_FALSE(FolderWritable(f.program));
    // The folder really is read-only: the same write the program does fails.
    EXPECT_FALSE(std::ofstream(f.program / "anything").is_open());
}

TEST(UserSettingsFolder, FollowsXdgConfigHomeElseHome) {
    struct Case {
        const char* xdg;   // nullptr: unset
        const char* home;  // nullptr: unset
        const char* expected;
    };
    const Case cases[] = {
        {"/cfg", "/home/u", "/cfg/tessaro"},
        {nullptr, "/home/u", "/home/u/.config/tessaro"},
        {"", "/home/u", "/home/u/.config/tessaro"},
        {"relative/cfg", "/home/u", "/home/u/.config/tessaro"},  // a relative XDG_CONFIG_HOME is ignored
        {nullptr, nullptr, ""},
        {nullptr, "relative", ""},
    };
    const auto saved = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto xdg = saved("XDG_CONFIG_HOME"), home = saved("HOME");
    const auto set = [](const char* name, const char* value) {
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    };
    for (const Case& c : cases) {
        set("XDG_CONFIG_HOME", c.xdg);
        set("HOME", c.home);
        EXPECT_EQ(UserSettingsFolder(), fs::path(c.expected)) << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
    set("XDG_CONFIG_HOME", xdg ? xdg->c_str() : nullptr);
    set("HOME", home ? home->c_str() : nullptr);
}

TEST(SettingsFolders, TheUsersFileIsReadFirstThenTheProgramFolders) {
    InstalledFolders f;
    ScriptedPrompter p;
    SettingsType s = DefaultSettings();
    LoadSettings(f.Folders(), s, p);
    EXPECT_EQ(s.ExpDec, U',') << "no user file: the program folder's";

    // ExpDec is '.' or ','; the user's file holds the other one.
    WriteSettingsFile(f.user, ".");
    LoadSettings(f.Folders(), s, p);
    EXPECT_EQ(s.ExpDec, U'.') << "the user's file";
    EXPECT_TRUE(p.shown.empty());
}

// Something named Settings.ini in the user's folder that is no readable file
// is the user's settings gone wrong: told of with its path and reason, never
// passed over for the installation's file in silence.
TEST(SettingsFolders, AnUnreadableUserFileIsToldOfNotPassedOver) {
    InstalledFolders f;
    fs::create_directories(f.user / kSettingsFileName);
    ScriptedPrompter p;
    SettingsType s = DefaultSettings();
    std::string reason;
    EXPECT_FALSE(LoadSettings(f.Folders(), s, p, &reason).empty());
    EXPECT_EQ(reason, "Is a directory");
    ASSERT_EQ(p.shown.size(), 1u);
    EXPECT_EQ(p.shown[0].text, std::string(kSettingsCannotRead) + "\r" + (f.user / kSettingsFileName).string() +
                                   "\rIs a directory");
    EXPECT_EQ(s, DefaultSettings()) << "not the program folder's ExpDec=,";
}

TEST(SettingsFolders, SavingWithAReadOnlyProgramFolderWritesTheUsersFile) {
    InstalledFolders f;
    const std::string shipped = FileText(f.program / kSettingsFileName);
    REQUIRE_READ_ONLY(f);
    ScriptedPrompter p;
    SettingsType s = DefaultSettings();
    s.ExpDec = U',';
    s.ExpNoDec = 2;
    s.ExpFormat = MakeExpFormat(2);

    EXPECT_EQ(SettingsSaveFolder(f.Folders()), f.user);
    ASSERT_TRUE(SaveSettings(f.Folders(), s, p)) << (p.shown.empty() ? "" : p.shown[0].text);
    EXPECT_TRUE(p.shown.empty());
    EXPECT_EQ(FileText(f.program / kSettingsFileName), shipped);

    // Read back at the next start: the user's file, not the shipped one.
    SettingsType next = DefaultSettings();
    LoadSettings(f.Folders(), next, p);
    EXPECT_EQ(next, s);
}

TEST(SettingsFolders, SavingChoosesTheFileThatIsRead) {
    InstalledFolders f;
    ScriptedPrompter p;
    SettingsType s = DefaultSettings();

    // A writable program folder keeps its own file; no user folder appears.
    EXPECT_EQ(SettingsSaveFolder(f.Folders()), f.program);
    ASSERT_TRUE(SaveSettings(f.Folders(), s, p));
    EXPECT_FALSE(fs::exists(f.user));
    EXPECT_NE(FileText(f.program / kSettingsFileName).find("ExpDec=."), std::string::npos);

    // Once the user has a file of their own, it is the one read, so it is
    // the one saved, writable program folder or not.
    WriteSettingsFile(f.user, ";");
    s.ExpDec = U',';
    ASSERT_TRUE(SaveSettings(f.Folders(), s, p));
    EXPECT_NE(FileText(f.user / kSettingsFileName).find("ExpDec=,"), std::string::npos);
    EXPECT_NE(FileText(f.program / kSettingsFileName).find("ExpDec=."), std::string::npos);

    // Without a user folder (no home) the program folder is all there is.
    EXPECT_EQ(SettingsSaveFolder(SettingsFolders(f.program)), f.program);
}

TEST(SettingsFolders, AUserFolderThatCannotBeMadeIsReported) {
    InstalledFolders f;
    REQUIRE_READ_ONLY(f);
    ScriptedPrompter p;
    // The user's folder would lie inside the read-only one.
    const SettingsFolders folders(f.program, f.program / "user");
    EXPECT_FALSE(SaveSettings(folders, DefaultSettings(), p));
    ASSERT_EQ(p.shown.size(), 1u);
    EXPECT_EQ(p.shown[0].icon, IconKind::Error);
    EXPECT_NE(p.shown[0].text.find((f.program / "user" / kSettingsFileName).string()), std::string::npos);
}

}  // namespace
}  // namespace tessaro
