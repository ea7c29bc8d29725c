/*
 * Drives the uninstall dialog against in-memory files, registry, user and controls, then checks
 * what it showed, asked and removed. The fixture's Open decides the startup state, builds the
 * settings store and the dialog from it and opens the dialog, so a test prepares the machine
 * before calling it. Input goes in through controls.folderText or the dialog's handlers; results
 * come from the recorded boxes, message texts, removals and registry. The setup file's path is
 * fixed at opening, while the folder may still change until Uninstall.
 */
#include "uninstaller/uninstall_dialog.h"

#include "installation_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace tessaro::uninstal {
namespace {

using namespace testing;

class UninstalDialog : public ::testing::Test {
protected:
    // Opens the dialog as the program does at start.
    UninstallDialog& Open(const std::string& commandLine = "") {
        // The startup state picks which settings store is used, so it must be decided before the
        // store is built and after a test has set the version.
        startup = DecideStartup(machine.system.version);
        store = std::make_unique<EditorSettingsStore>(startup.settingsStore, machine.registry,
                                                      machine.files);
        dialog = std::make_unique<UninstallDialog>(machine.platform, startup, *store, controls,
                                                   commandLine);
        dialog->Open();
        return *dialog;
    }

    void ForgetStoredPath() {
        machine.registry.DeleteKey(kCurrentUser, "Software\\Morvane\\Quillo\\Install");
    }

    const std::vector<ShownBox>& Boxes() const { return machine.user.shown; }

    // Declared first and so destroyed last: the store and the dialog are built from its parts and
    // must not outlive them.
    Installation machine;
    RecordingControls controls;
    StartupState startup;
    std::unique_ptr<EditorSettingsStore> store;
    std::unique_ptr<UninstallDialog> dialog;
};

TEST_F(UninstalDialog, OpensWithTheStoredFolder) {
    auto& d = Open();
    EXPECT_TRUE(controls.centred);
    EXPECT_FALSE(controls.browseHidden);
    EXPECT_EQ(controls.messageText,
              "Are you sure that you want to remove Quillo from your computer?");
    EXPECT_EQ(d.folderText(), "C:\\QUILLO\\");  // stored without '\'
    EXPECT_EQ(controls.folderText, "C:\\QUILLO\\");
    EXPECT_EQ(d.setupFilePath(), "C:\\QUILLO\\SETUP.CFG");
    EXPECT_EQ(d.windowsFolder(), "C:\\WINDOWS\\");
    EXPECT_TRUE(controls.uninstallEnabled);
    EXPECT_FALSE(d.keepSettings());
    EXPECT_EQ(d.sectionNames().size(), 9u);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(UninstalDialog, WithoutAStoredFolderProposesItsOwn) {
    ForgetStoredPath();
    machine.system.executablePath = "C:\\Q\\UNINSTAL.EXE";
    // Already ends in '\', unlike the default, so the expected path shows that no second one is
    // added.
    machine.system.windowsFolder = "C:\\WINNT\\";
    auto& d = Open();
    EXPECT_EQ(d.folderText(), "C:\\Q\\");
    EXPECT_EQ(d.setupFilePath(), "C:\\Q\\SETUP.CFG");
    EXPECT_EQ(d.windowsFolder(), "C:\\WINNT\\");
}

TEST_F(UninstalDialog, AnEmptyStoredFolderCountsAsNone) {
    machine.registry.SetValue(std::string(kEditorKey) + "\\Install", "Path", "");
    machine.system.executablePath = "D:\\SETUP\\UNINSTAL.EXE";
    EXPECT_EQ(Open().folderText(), "D:\\SETUP\\");
}

TEST_F(UninstalDialog, WithoutAnySettingsStoreProposesItsOwnFolder) {
    machine.system.version = {0, 3, 10};  // Win32s: QUILLO.INI, which is not there
    // The registry's stored folder is left in place, so the fallback also shows that it is not
    // read for this version.
    machine.files.RemoveFile("C:\\WINDOWS\\QUILLO.INI");
    machine.system.executablePath = "C:\\Q\\UNINSTAL.EXE";
    EXPECT_EQ(Open().folderText(), "C:\\Q\\");
}

TEST_F(UninstalDialog, AStoredFolderTooLongForItsSetupFileIsNotUsed) {
    machine.system.executablePath = "C:\\Q\\UNINSTAL.EXE";
    // 249 characters, with '\' and "SETUP.CFG" 259: still taken.
    const std::string fits = "C:\\" + std::string(246, 'p');
    machine.registry.SetValue(std::string(kEditorKey) + "\\Install", "Path", fits);
    EXPECT_EQ(Open().setupFilePath(), fits + "\\SETUP.CFG");
    // 250 characters now, so the setup file's path would have 260 and the dialog falls back to the
    // program's own folder.
    machine.registry.SetValue(std::string(kEditorKey) + "\\Install", "Path", fits + "p");
    EXPECT_EQ(Open().folderText(), "C:\\Q\\");
}

TEST_F(UninstalDialog, TheCommandLineSetsKeepSettingsButNotTheFolder) {
    auto& d = Open("-T D:\\ELSEWHERE");
    EXPECT_TRUE(d.keepSettings());
    EXPECT_EQ(d.folderText(), "C:\\QUILLO\\");
}

TEST_F(UninstalDialog, OtherSwitchesChangeNothing) { EXPECT_FALSE(Open("/x").keepSettings()); }

TEST_F(UninstalDialog, TheUninstallButtonFollowsTheFolderBox) {
    auto& d = Open();
    d.FolderTextChanged("");
    EXPECT_FALSE(controls.uninstallEnabled);
    // Any text will do here; whether the folder can be reached is tested only on Uninstall.
    d.FolderTextChanged("C");
    EXPECT_TRUE(controls.uninstallEnabled);
}

TEST_F(UninstalDialog, FolderTestAndTheFolderHandedToTheRemoval) {
    // A folder is tested without its trailing '\' and handed over with one. Drive paths are left
    // as typed, because on Windows "X:" means the drive's current folder and "X:\" its root.
    struct Case {
        const char* typed;
        const char* tested;
        const char* handedOver;
    };
    const Case cases[] = {
        {"C:\\QUILLO", "C:\\QUILLO", "C:\\QUILLO\\"},
        {"C:\\QUILLO\\", "C:\\QUILLO", "C:\\QUILLO\\"},
        {"X:", "X:", "X:"},
        {"X:\\", "X:\\", "X:\\"},
        {"C:\\Q", "C:\\Q", "C:\\Q\\"},
    };
    for (const auto& c : cases) {
        // The recorders only accumulate, so a fresh machine for each case keeps the query count at
        // one and the last removals those of this case.
        Installation fresh;
        fresh.files.AddFolder("C:\\Q");
        fresh.files.AddFolder("X:\\");
        RecordingControls box;
        const StartupState s = DecideStartup(fresh.system.version);
        EditorSettingsStore settings(s.settingsStore, fresh.registry, fresh.files);
        UninstallDialog d(fresh.platform, s, settings, box, "");
        d.Open();
        box.folderText = c.typed;
        d.Uninstall();

        ASSERT_EQ(fresh.files.attributeQueries().size(), 1u) << c.typed;
        EXPECT_EQ(fresh.files.attributeQueries()[0], c.tested);
        EXPECT_EQ(d.folderText(), c.handedOver);
        ASSERT_FALSE(fresh.user.shown.empty());
        EXPECT_EQ(fresh.user.shown.back().text,
                  "Quillo's files have been removed from your computer.\n\nNow use File Manager "
                  "or Explorer to delete\n" +
                      std::string(c.handedOver));
        // The setup file goes last, and from the folder fixed at opening, whatever was typed.
        EXPECT_EQ(fresh.files.removals().back(), "C:\\QUILLO\\SETUP.CFG");
        // Fourth from the end, so at least four removals must have been tried. Attempts are logged
        // even for files that do not exist, which lets the empty folders be checked too; for "X:"
        // the expected path is "X:QUILLO.GID".
        EXPECT_EQ(fresh.files.removals()[fresh.files.removals().size() - 4],
                  std::string(c.handedOver) + "QUILLO.GID");
    }
}

TEST_F(UninstalDialog, SuccessfulRemovalShowsMessage14AndCloses) {
    auto& d = Open();
    d.Uninstall();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].style, MessageStyle::InformationOk);
    EXPECT_EQ(Boxes()[0].title, "UNINSTAL");
    EXPECT_TRUE(controls.closed);
    EXPECT_FALSE(machine.files.HasFile("C:\\QUILLO\\QUILLO32.EXE"));
    EXPECT_FALSE(machine.files.HasFile("C:\\WINDOWS\\QUILLO.INI"));
    // The progress lines reached the message area as they came.
    EXPECT_EQ(controls.messageHistory[1], "Reinstating original file associations");
    EXPECT_EQ(controls.messageText, "Deleting:\nC:\\QUILLO\\SETUP.CFG");
}

TEST_F(UninstalDialog, KeepSwitchReachesTheRemoval) {
    Open("/t").Uninstall();
    EXPECT_TRUE(machine.files.HasFile("C:\\WINDOWS\\QUILLO.INI"));
    EXPECT_TRUE(machine.registry.HasKey(kEditorKey));
    EXPECT_FALSE(machine.files.HasFile("C:\\QUILLO\\QUILLO32.EXE"));
}

TEST_F(UninstalDialog, FailedRemovalShowsMessage5AfterItsCause) {
    machine.files.Lock("C:\\QUILLO\\QUILLO32.EXE");
    // Cancel answers the warning; the script is then empty, so the closing box gets OK.
    machine.user.answers = {MessageAnswer::Cancel};
    Open().Uninstall();
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[0].text, "Warning: cannot delete file\nC:\\QUILLO\\QUILLO32.EXE");
    EXPECT_EQ(Boxes()[0].style, MessageStyle::ExclamationOkCancel);
    EXPECT_EQ(Boxes()[1].text,
              "Quillo uninstall did not complete.\nClear up the problem and try again.");
    EXPECT_EQ(Boxes()[1].style, MessageStyle::ExclamationOk);
    EXPECT_TRUE(controls.closed);
}

TEST_F(UninstalDialog, AFolderThatCannotBeReachedKeepsTheDialogOpen) {
    auto& d = Open();
    controls.folderText = "C:\\NOWHERE";
    d.Uninstall();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Cannot access the installation directory for Quillo");
    EXPECT_EQ(Boxes()[0].style, MessageStyle::StopOk);
    EXPECT_EQ(controls.folderFocused, 1);
    EXPECT_FALSE(controls.closed);
    // The folder is tested first: no removal has been tried and the HKCR key is still there.
    EXPECT_TRUE(machine.files.removals().empty());
    EXPECT_TRUE(machine.registry.HasKey("HKCR\\Quillo"));

    // Corrected, the same dialog goes on.
    controls.folderText = "C:\\QUILLO";
    d.Uninstall();
    EXPECT_TRUE(controls.closed);
    EXPECT_FALSE(machine.files.HasFile("C:\\QUILLO\\QUILLO32.EXE"));
}

TEST_F(UninstalDialog, AFolderTooLongToHoldAFileNameIsRefused) {
    const std::string folder = "C:\\" + std::string(256, 'f');  // 259, and '\' makes 260
    // The folder exists, so the refusal can only come from its length.
    machine.files.AddFolder(folder);
    auto& d = Open();
    controls.folderText = folder;
    d.Uninstall();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Cannot access the installation directory for Quillo");
    EXPECT_FALSE(controls.closed);
}

TEST_F(UninstalDialog, AFolderChangedAfterOpeningKeepsTheFirstSetupFile) {
    // The list of files still comes from C:\QUILLO\SETUP.CFG, but the program file is looked for
    // in the new folder: the QUILLO32.EXE here goes and the one in C:\QUILLO stays.
    machine.files.AddFile("D:\\MOVED\\QUILLO32.EXE");
    auto& d = Open();
    controls.folderText = "D:\\MOVED";
    d.Uninstall();
    EXPECT_FALSE(machine.files.HasFile("D:\\MOVED\\QUILLO32.EXE"));
    EXPECT_TRUE(machine.files.HasFile("C:\\QUILLO\\QUILLO32.EXE"));
    EXPECT_FALSE(machine.files.HasFile("C:\\QUILLO\\SETUP.CFG"));
    EXPECT_EQ(d.setupFilePath(), "C:\\QUILLO\\SETUP.CFG");
}

TEST_F(UninstalDialog, CancelChangesNothing) {
    Open().Cancel();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "No changes have been made to your computer.");
    EXPECT_EQ(Boxes()[0].style, MessageStyle::InformationOk);
    EXPECT_TRUE(controls.closed);
    EXPECT_TRUE(machine.files.removals().empty());
    // Counts attempts, failed ones included, so zero means that no deletion was even tried.
    EXPECT_EQ(machine.registry.deleteCalls(), 0);
}

TEST_F(UninstalDialog, BelowVersion4ThereIsNoFolderBrowser) {
    machine.system.version = {2, 3, 51};
    auto& d = Open();
    EXPECT_TRUE(startup.greyDialogs);
    EXPECT_TRUE(controls.browseHidden);
    // An answer is ready, so an unchanged folder shows that the picker was not asked.
    machine.user.pickedFolder = "D:\\ELSEWHERE";
    d.Browse();
    EXPECT_TRUE(machine.user.pickerTitles.empty());
    EXPECT_EQ(d.folderText(), "C:\\QUILLO\\");
}

TEST_F(UninstalDialog, TheFolderBrowserFillsTheFolderBox) {
    auto& d = Open();
    // Disables the button, so that finding it enabled later is due to Browse.
    d.FolderTextChanged("");
    machine.user.pickedFolder = "D:\\EDITORS\\QUILLO";
    d.Browse();
    EXPECT_EQ(machine.user.pickerTitles,
              std::vector<std::string>{"Select the installation folder for Quillo"});
    // Taken as picked; the trailing '\' is added only when Uninstall takes the folder.
    EXPECT_EQ(d.folderText(), "D:\\EDITORS\\QUILLO");
    EXPECT_EQ(controls.folderText, "D:\\EDITORS\\QUILLO");
    EXPECT_EQ(controls.folderFocused, 1);
    EXPECT_EQ(controls.folderDeselected, 1);
    EXPECT_TRUE(controls.uninstallEnabled);
    // setupFilePath was fixed when the dialog opened.
    EXPECT_EQ(d.setupFilePath(), "C:\\QUILLO\\SETUP.CFG");
}

TEST_F(UninstalDialog, ACancelledFolderBrowserChangesNothing) {
    auto& d = Open();
    controls.folderText = "typed";
    d.Browse();
    EXPECT_EQ(machine.user.pickerTitles.size(), 1u);
    EXPECT_EQ(controls.folderText, "typed");
    EXPECT_EQ(controls.folderFocused, 0);
}

TEST_F(UninstalDialog, ShowStatusRewritesTheFolderBoxFromItsField) {
    auto& d = Open();
    controls.folderText = "typed but not taken";
    // The status update writes the dialog's own folder field back to the box, so typed text is
    // lost unless it was first taken into the field, as Uninstall does.
    d.ShowStatus(MessageId::Deleting, {"C:\\X"});
    EXPECT_EQ(d.messageText(), "Deleting:\nC:\\X");
    EXPECT_EQ(controls.messageText, "Deleting:\nC:\\X");
    EXPECT_EQ(controls.folderText, "C:\\QUILLO\\");
}

TEST_F(UninstalDialog, AMessageThatCannotBeLoadedBeeps) {
    auto& d = Open();
    machine.user.missingTexts = {MessageId::CannotDeleteFile, MessageId::Deleting};
    // The box would offer Cancel, yet without its text the answer is Ok, so the caller sees the
    // same as from a user who pressed OK.
    EXPECT_EQ(d.ShowMessage(MessageStyle::ExclamationOkCancel, MessageId::CannotDeleteFile, {"x"}),
              MessageAnswer::Ok);
    EXPECT_EQ(machine.user.beeps, 1);
    EXPECT_TRUE(Boxes().empty());
    d.ShowStatus(MessageId::Deleting, {"x"});
    // A status text that cannot be loaded clears the message area instead of leaving the old
    // message.
    EXPECT_EQ(controls.messageText, "");
}

TEST_F(UninstalDialog, MessageBoxesAreTitledWithTheProgramName) {
    struct Case {
        const char* path;
        const char* title;
    };
    // Only the last extension is cut, and a dot in a folder name such as Q.D does not count.
    const Case cases[] = {
        {"C:\\QUILLO\\UNINSTAL.EXE", "UNINSTAL"},
        {"C:\\Q\\uninst.v2.exe", "uninst.v2"},
        {"C:\\Q.D\\REMOVE", "REMOVE"},
    };
    for (const auto& c : cases) {
        machine.system.executablePath = c.path;
        EXPECT_EQ(Open().ProgramName(), c.title);
    }
}

}  // namespace
}  // namespace tessaro::uninstal
