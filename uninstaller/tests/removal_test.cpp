/*
 * Runs the whole removal against the in-memory installation. A test adjusts the machine or the
 * fixture's settings, Context and Run turn these into a Removal, and RecordingMessages keeps the
 * status lines and message boxes and supplies the user's answers. The pass goes from associations,
 * registry and shortcuts to the listed files, section by section, then to the editor's further
 * files, with SETUP.CFG last. The tests pin down that order, what must survive, and which failures
 * end the pass, ask the user or go unnoticed.
 */
#include "uninstaller/removal.h"
#include "uninstaller/message_format.h"
#include "uninstaller/section_names.h"

#include "installation_fixture.h"

#include <gtest/gtest.h>

#include <deque>

namespace tessaro::uninstal {
namespace {

using namespace testing;

// The dialog's message services, recorded.
struct RecordingMessages : MessageServices {
    // Holds the finished text, not the format and its arguments, so tests compare what a user
    // would read.
    struct Box {
        MessageStyle style;
        MessageId id;
        std::string text;
    };
    std::vector<std::string> statusLines;
    std::vector<Box> boxes;
    // Answers for the coming boxes, first one first. A test sets them before the removal runs.
    std::deque<MessageAnswer> answers;

    MessageAnswer ShowMessage(MessageStyle style, MessageId id,
                              const std::vector<std::string>& args) override {
        // Each message shown must have a text in the table, since the result of the lookup is used
        // without a check.
        boxes.push_back({style, id, FormatMessageText(*FindMessageText(id), args)});
        // Without a prepared answer the user is taken to press Ok, which lets the pass go on.
        if (answers.empty()) return MessageAnswer::Ok;
        const MessageAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    void ShowStatus(MessageId id, const std::vector<std::string>& args) override {
        statusLines.push_back(FormatMessageText(*FindMessageText(id), args));
    }
};

// Holds one installed machine and the settings that tests vary. Derived fixtures can install
// without the Spelling section.
class UninstalRemoval : public ::testing::Test {
protected:
    explicit UninstalRemoval(bool withSpelling = true)
        : machine(MemoryRegistry::Deletion::KeyWithoutSubkeys, withSpelling) {}

    // Reads the fixture's settings at the moment of the call, so a test has to change kind,
    // versionWord or keepSettings first.
    RemovalContext Context() const {
        RemovalContext c;
        c.installFolder = kInstall;
        c.windowsFolder = kWindows;
        c.setupFilePath = kSetupFile;
        c.keepSettings = keepSettings;
        c.platformKind = kind;
        c.versionWord = versionWord;
        c.sectionNames = BuildSectionNames();
        return c;
    }

    // Runs one pass over the fixture's machine, with the store that belongs to the platform kind.
    // A second call works on what the first one left behind.
    bool Run() {
        const EditorSettingsStore store = machine.Store(SettingsStoreFor(kind));
        Removal removal(machine.platform, store, messages, Context());
        return removal.RemoveInstallation();
    }

    bool Has(const char* path) const { return machine.files.HasFile(path); }
    bool HasKey(const std::string& path) const { return machine.registry.HasKey(path); }

    Installation machine;
    RecordingMessages messages;
    // The defaults give the fullest removal: settings go too, NT deletes key by key, and version
    // 4.0 adds shortcuts and application registration.
    bool keepSettings = false;
    PlatformKind kind = PlatformKind::WindowsNt;
    unsigned versionWord = VersionWord(4, 0);
};

TEST_F(UninstalRemoval, RemovesTheInstallation) {
    ASSERT_TRUE(Run());
    EXPECT_TRUE(messages.boxes.empty());

    // Every deletion, in order: the shortcuts, the installed files section by
    // section in file order, then the editor's further files and SETUP.CFG.
    EXPECT_EQ(machine.files.removals(),
              (std::vector<std::string>{
                  kProgramsLink, kSendToLink, "C:\\QUILLO\\QUILLO16.EXE",
                  "C:\\WINDOWS\\QUILLO16.DLL", "C:\\QUILLO\\QUILLO32.EXE",
                  "C:\\QUILLO\\HELP\\QUILLO.HLP", "C:\\QUILLO\\MISSING.DLL",
                  "C:\\WINDOWS\\QUILLO32.DLL", "C:\\QUILLO\\SPELL.DIC", "C:\\WINDOWS\\SPELL32.DLL",
                  "C:\\QUILLO\\QUILLO.GID", "C:\\WINDOWS\\QUILLO.INI", "C:\\WINDOWS\\QUILLO0.QWK",
                  kSetupFile}));
    // Kept: system-folder files, files with the keep bit, files of sections
    // not read, a file named outside the installation folder, other shortcuts.
    for (const char* kept :
         {"C:\\WINDOWS\\SYSTEM\\CTL3D.DLL", "C:\\WINDOWS\\SYSTEM\\MFC42.DLL",
          "C:\\QUILLO\\README.TXT", "C:\\QUILLO\\TEMPLATE.DOT", "C:\\QUILLO\\OTHER.TXT",
          "C:\\OUTSIDE.TXT", "C:\\WINDOWS\\Start Menu\\Programs\\OTHER.LNK"})
        EXPECT_TRUE(Has(kept)) << kept;

    EXPECT_EQ(messages.statusLines.front(), "Reinstating original file associations");
    EXPECT_EQ(messages.statusLines[1], "Cleaning up the registry");
    // The shortcuts went before this file without a status line of their own; the first two lines
    // belong to the registry work.
    EXPECT_EQ(messages.statusLines[2], "Deleting:\nC:\\QUILLO\\QUILLO16.EXE");
    EXPECT_EQ(messages.statusLines.back(), "Deleting:\nC:\\QUILLO\\SETUP.CFG");

    EXPECT_FALSE(HasKey("HKCR\\Quillo"));
    EXPECT_FALSE(HasKey(kEditorKey));
    // The key of the other program shows that the parent Morvane was not deleted along with the
    // editor's key.
    EXPECT_TRUE(HasKey("HKCU\\Software\\Morvane\\Lidra"));
    EXPECT_FALSE(HasKey(std::string(kAppPaths) + "\\QUILLO32.EXE"));
    EXPECT_TRUE(HasKey(std::string(kAppPaths) + "\\LIDRA.EXE"));
    EXPECT_FALSE(HasKey(std::string(kUninstallList) + "\\Quillo"));
    EXPECT_TRUE(HasKey(std::string(kUninstallList) + "\\Lidra"));
    EXPECT_EQ(machine.registry.openHandles(), 0u);
    EXPECT_EQ(machine.registry.badCloses(), 0);
}

TEST_F(UninstalRemoval, GivesTheAssociationsBack) {
    ASSERT_TRUE(Run());
    // A saved type comes back as the default value; the key's other
    // contents stay.
    EXPECT_EQ(machine.registry.ValueOf("HKCR\\.txt", ""), "txtfile");
    EXPECT_TRUE(HasKey("HKCR\\.txt\\ShellNew"));
    // An empty saved type: the extension had no key before the editor.
    EXPECT_FALSE(HasKey("HKCR\\.qdoc"));
    EXPECT_FALSE(HasKey("HKCR\\Quillo.txt"));
    EXPECT_FALSE(HasKey("HKCR\\Quillo.qdoc"));
    // "Version" is no extension: neither it nor "QuilloVersion" is touched.
    EXPECT_TRUE(HasKey("HKCR\\QuilloVersion"));
    EXPECT_TRUE(HasKey("HKCR\\QuilloViewer"));
    EXPECT_TRUE(HasKey("HKCR\\txtfile"));
}

// Keeping the settings covers the registry key and QUILLO.INI. QUILLO0.QWK, the associations and
// the program files are treated as usual.
TEST_F(UninstalRemoval, KeepSettingsLeavesTheEditorsSettings) {
    keepSettings = true;
    ASSERT_TRUE(Run());
    EXPECT_TRUE(HasKey(std::string(kEditorKey) + "\\Options"));
    EXPECT_TRUE(Has("C:\\WINDOWS\\QUILLO.INI"));
    EXPECT_FALSE(Has("C:\\WINDOWS\\QUILLO0.QWK"));
    EXPECT_EQ(machine.registry.ValueOf("HKCR\\.txt", ""), "txtfile");
    EXPECT_FALSE(HasKey("HKCR\\.qdoc"));
    EXPECT_FALSE(HasKey("HKCR\\Quillo"));
    EXPECT_FALSE(Has(kSetupFile));
}

TEST_F(UninstalRemoval, BelowVersion4LeavesShortcutsAndApplicationRegistration) {
    // 3.51 gives the word 3 * 256 + 51 = 819, below the 1024 of version 4.0. The platform kind
    // stays NT, so the version alone makes the difference.
    versionWord = VersionWord(3, 51);
    ASSERT_TRUE(Run());
    EXPECT_TRUE(Has(kProgramsLink));
    EXPECT_TRUE(Has(kSendToLink));
    EXPECT_TRUE(HasKey(std::string(kAppPaths) + "\\QUILLO32.EXE"));
    EXPECT_TRUE(HasKey(std::string(kUninstallList) + "\\Quillo"));
    EXPECT_FALSE(HasKey("HKCR\\Quillo"));
    EXPECT_FALSE(HasKey(kEditorKey));
    EXPECT_FALSE(Has("C:\\QUILLO\\QUILLO32.EXE"));
}

TEST_F(UninstalRemoval, ApplicationRegistrationGoesFromThe32BitViewOnly) {
    ASSERT_TRUE(Run());
    EXPECT_FALSE(HasKey(std::string(kAppPaths) + "\\QUILLO32.EXE"));
    EXPECT_FALSE(HasKey(std::string(kUninstallList) + "\\Quillo"));
    // Same key name in the 64-bit view, still with its own value.
    EXPECT_EQ(machine.registry.ValueOf(std::string(kUninstallList64) + "\\Quillo",
                                       "UninstallString"),
              "C:\\Q64\\UNINSTAL.EXE");
}

TEST_F(UninstalRemoval, AppPathsAndUninstallEntriesGoInOneStepOnly) {
    // With a subkey in it the Uninstall entry cannot go in one step on NT. It is left as it is,
    // and the pass still counts as successful.
    machine.registry.AddKey(std::string(kUninstallList) + "\\Quillo\\Extra");
    ASSERT_TRUE(Run());
    EXPECT_FALSE(HasKey(std::string(kAppPaths) + "\\QUILLO32.EXE"));
    EXPECT_TRUE(HasKey(std::string(kUninstallList) + "\\Quillo\\Extra"));
}

// SETUP.CFG is checked before anything else: without a non-empty Mode in Config the removal shows
// one box and leaves the machine alone.
TEST_F(UninstalRemoval, WithoutConfigNothingIsChanged) {
    struct Case {
        const char* name;
        const char* setupText;
    };
    const Case cases[] = {
        {"no file", nullptr},
        {"no Config section", "[Quillo 16]\r\nA=0,Y,Y,D,0,QUILLO16.EXE\r\n"},
        {"empty Config section", "[Config]\r\n[Quillo 16]\r\nA=0,Y,Y,D,0,QUILLO16.EXE\r\n"},
        {"no Mode", "[Config]\r\nLang=en\r\n"},
        {"empty Mode", "[Config]\r\nMode=\r\n"},
    };
    for (const auto& c : cases) {
        // A new machine for each case, so one case cannot hide changes made by another.
        Installation fresh;
        MemoryFileSystem& files = fresh.files;
        if (c.setupText)
            files.AddFile(kSetupFile, c.setupText);
        else
            files.RemoveFile(kSetupFile);
        // In the "no file" case the test's own RemoveFile is already in the list, so the count is
        // compared with this one and not with zero.
        const std::size_t removalsBefore = files.removals().size();
        RecordingMessages recorded;
        const EditorSettingsStore store = fresh.Store(SettingsStoreKind::Registry);
        Removal removal(fresh.platform, store, recorded, Context());

        EXPECT_FALSE(removal.RemoveInstallation()) << c.name;
        ASSERT_EQ(recorded.boxes.size(), 1u) << c.name;
        EXPECT_EQ(recorded.boxes[0].style, MessageStyle::ExclamationOk);
        EXPECT_EQ(recorded.boxes[0].text,
                  "'C:\\QUILLO\\SETUP.CFG' not found\nor missing section 'Config'");
        // Not even the first status line appears, so the check comes before the associations are
        // given back.
        EXPECT_TRUE(recorded.statusLines.empty()) << c.name;
        EXPECT_EQ(files.removals().size(), removalsBefore) << c.name;
        EXPECT_TRUE(fresh.registry.HasKey("HKCR\\Quillo")) << c.name;
        EXPECT_EQ(fresh.registry.deleteCalls(), 0) << c.name;
    }
}

// The first pass deletes SETUP.CFG at its end, so the second one stops at the opening check, and
// its box is the only one.
TEST_F(UninstalRemoval, ASecondPassFindsNoSetupFile) {
    ASSERT_TRUE(Run());
    EXPECT_FALSE(Run());
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].id, MessageId::SetupSectionMissing);
}

// A machine whose SETUP.CFG lacks the Spelling section, the last of the three that are read.
class UninstalRemovalWithoutSpelling : public UninstalRemoval {
protected:
    UninstalRemovalWithoutSpelling() : UninstalRemoval(false) {}
};

// A section is looked for when its turn comes. The registry work, the shortcuts and the files of
// the first two sections are therefore already gone when the pass stops, and nothing is put back.
TEST_F(UninstalRemovalWithoutSpelling, StopsAfterTheFirstTwoSections) {
    EXPECT_FALSE(Run());
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].style, MessageStyle::ExclamationOk);
    EXPECT_EQ(messages.boxes[0].text,
              "'C:\\QUILLO\\SETUP.CFG' not found\nor missing section 'Spelling'");
    EXPECT_FALSE(HasKey("HKCR\\Quillo"));
    EXPECT_FALSE(HasKey(kEditorKey));
    EXPECT_FALSE(Has(kProgramsLink));
    EXPECT_FALSE(Has("C:\\QUILLO\\QUILLO16.EXE"));
    EXPECT_FALSE(Has("C:\\WINDOWS\\QUILLO32.DLL"));
    // SETUP.CFG is among the files kept, because it goes only at the very end of a pass.
    for (const char* kept : {"C:\\QUILLO\\SPELL.DIC", "C:\\QUILLO\\QUILLO.GID",
                             "C:\\WINDOWS\\QUILLO.INI", "C:\\WINDOWS\\QUILLO0.QWK", kSetupFile})
        EXPECT_TRUE(Has(kept)) << kept;
}

// The locked file is the second entry of "Quillo 32". QUILLO32.EXE before it is gone already, and
// after Cancel no later file is touched.
TEST_F(UninstalRemoval, CancelOnAFileThatResistsEndsThePass) {
    machine.files.Lock("C:\\QUILLO\\HELP\\QUILLO.HLP");
    messages.answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(Run());

    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].style, MessageStyle::ExclamationOkCancel);
    EXPECT_EQ(messages.boxes[0].text, "Warning: cannot delete file\nC:\\QUILLO\\HELP\\QUILLO.HLP");
    EXPECT_FALSE(Has("C:\\QUILLO\\QUILLO32.EXE"));
    for (const char* kept :
         {"C:\\QUILLO\\HELP\\QUILLO.HLP", "C:\\WINDOWS\\QUILLO32.DLL", "C:\\QUILLO\\SPELL.DIC",
          "C:\\WINDOWS\\SPELL32.DLL", "C:\\QUILLO\\QUILLO.GID", "C:\\WINDOWS\\QUILLO.INI",
          "C:\\WINDOWS\\QUILLO0.QWK", kSetupFile})
        EXPECT_TRUE(Has(kept)) << kept;
}

// After Ok the pass goes on and succeeds: SETUP.CFG is deleted although two listed files remain.
TEST_F(UninstalRemoval, OkOnAFileThatResistsGoesOn) {
    machine.files.Lock("C:\\QUILLO\\HELP\\QUILLO.HLP");
    machine.files.Lock("C:\\WINDOWS\\QUILLO32.DLL");
    messages.answers = {MessageAnswer::Ok, MessageAnswer::Ok};
    EXPECT_TRUE(Run());
    ASSERT_EQ(messages.boxes.size(), 2u);
    EXPECT_EQ(messages.boxes[1].text, "Warning: cannot delete file\nC:\\WINDOWS\\QUILLO32.DLL");
    EXPECT_TRUE(Has("C:\\QUILLO\\HELP\\QUILLO.HLP"));
    EXPECT_FALSE(Has("C:\\QUILLO\\SPELL.DIC"));
    EXPECT_FALSE(Has(kSetupFile));
}

// Files outside the sections never end the pass. QUILLO.INI and QUILLO0.QWK get a box with nothing
// but Ok; QUILLO.GID, SETUP.CFG and the shortcut fail silently.
TEST_F(UninstalRemoval, ResistingFilesOutsideTheListWarnOnlyForTheEditorsTwoFiles) {
    for (const char* f : {"C:\\QUILLO\\QUILLO.GID", "C:\\WINDOWS\\QUILLO.INI",
                          "C:\\WINDOWS\\QUILLO0.QWK", kSetupFile, kProgramsLink})
        machine.files.Lock(f);
    EXPECT_TRUE(Run());
    ASSERT_EQ(messages.boxes.size(), 2u);
    EXPECT_EQ(messages.boxes[0].style, MessageStyle::InformationOk);
    EXPECT_EQ(messages.boxes[0].text, "Warning: cannot delete file\nC:\\WINDOWS\\QUILLO.INI");
    EXPECT_EQ(messages.boxes[1].style, MessageStyle::InformationOk);
    EXPECT_EQ(messages.boxes[1].text, "Warning: cannot delete file\nC:\\WINDOWS\\QUILLO0.QWK");
    // The locked shortcut in Programs does not stop the one in SendTo from being deleted.
    EXPECT_FALSE(Has(kSendToLink));
}

TEST_F(UninstalRemoval, AMissingFolderOnTheWayIsAFailureNotAMissingFile) {
    // MISSING.DLL and MISSING.LEX would lie in an existing folder and count as deleted. GONE does
    // not exist, so its file cannot be reached and gives the only warning.
    machine.files.AddFile(kSetupFile, "[Config]\r\nMode=1\r\n[Quillo 16]\r\nA=0,Y,Y,D,0,GONE\\X.DLL\r\n"
                                      "[Quillo 32]\r\nA=0,Y,Y,D,0,MISSING.DLL\r\n"
                                      "[Spelling]\r\nA=0,Y,Y,D,0,MISSING.LEX\r\n");
    EXPECT_TRUE(Run());
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, "Warning: cannot delete file\nC:\\QUILLO\\GONE\\X.DLL");
}

TEST_F(UninstalRemoval, PathsBeyond259CharactersAreRefusedNotCut) {
    // Installation folder of 250 characters: "SPELL.DIC" still fits (259),
    // "QUILLO16.EXE" would need 262.
    const std::string folder = "C:\\" + std::string(246, 'q') + "\\";
    machine.files.AddFile(folder + "QUILLO16.EXE");
    machine.files.AddFile(folder + "SPELL.DIC");
    machine.files.AddFile(folder + "SETUP.CFG", SetupFileText());
    // 3 + 246 + 11 characters make 260, one more than allowed, so this shortcut must not be asked
    // for either.
    machine.registry.SetValue(
        "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "SendTo",
        "C:\\" + std::string(246, 's'));  // with "\QUILLO.LNK" 260 characters
    RemovalContext context = Context();
    context.installFolder = folder;
    // The setup file is still read from the short path; only the targets of the deletions become
    // long.
    context.setupFilePath = kSetupFile;
    const EditorSettingsStore store = machine.Store(SettingsStoreKind::Registry);
    Removal removal(machine.platform, store, messages, context);
    // Once these are used up, ShowMessage goes on answering Ok, so further refusals do not end the
    // pass either.
    messages.answers = {MessageAnswer::Ok, MessageAnswer::Ok, MessageAnswer::Ok};

    EXPECT_TRUE(removal.RemoveInstallation());
    EXPECT_TRUE(machine.files.HasFile(folder + "QUILLO16.EXE"));
    EXPECT_FALSE(machine.files.HasFile(folder + "SPELL.DIC"));
    ASSERT_FALSE(messages.boxes.empty());
    // The warning shows the full path, although it is too long to be handed to the file system.
    EXPECT_EQ(messages.boxes[0].text, "Warning: cannot delete file\n" + folder + "QUILLO16.EXE");
    // Covers attempts too: a path cut to fit could name a different file.
    for (const auto& asked : machine.files.removals())
        EXPECT_LE(CharCount(asked), kMaxPathChars) << asked;
}

TEST_F(UninstalRemoval, Windows95DeletesKeysInOneStep) {
    // This registry deletes a key with its subkeys in one call, as Windows 95 does. The fixture's
    // own machine is not used.
    Installation win95(MemoryRegistry::Deletion::WholeTree);
    kind = PlatformKind::Windows95;
    const EditorSettingsStore store = win95.Store(SettingsStoreKind::Registry);
    Removal removal(win95.platform, store, messages, Context());
    ASSERT_TRUE(removal.RemoveInstallation());
    EXPECT_FALSE(win95.registry.HasKey("HKCR\\Quillo"));
    EXPECT_FALSE(win95.registry.HasKey("HKCR\\.qdoc"));
    EXPECT_FALSE(win95.registry.HasKey(kEditorKey));
    EXPECT_EQ(win95.registry.ValueOf("HKCR\\.txt", ""), "txtfile");
}

// Here the associations are read from QUILLO.INI, which the same pass deletes later. Reading them
// after the files were deleted would lose them.
TEST_F(UninstalRemoval, Win32sTakesTheAssociationsFromTheProfileFile) {
    Installation win31(MemoryRegistry::Deletion::WholeTree);
    kind = PlatformKind::Win32s;
    // 3.10 gives the word 778, below 1024, so shortcuts and application registration are left out
    // as well.
    versionWord = VersionWord(3, 10);
    // .wri gets its type Write back; .qdoc has an empty type, so its key is deleted.
    win31.files.AddFile("C:\\WINDOWS\\QUILLO.INI",
                        "[Options]\r\nTabs=4\r\n[Associations]\r\n.wri=Write\r\n.qdoc=\r\n");
    win31.registry.SetValue("HKCR\\.wri", "", "Quillo.wri");
    win31.registry.AddKey("HKCR\\Quillo.wri\\shell");
    const EditorSettingsStore store = win31.Store(SettingsStoreKind::ProfileFile);
    Removal removal(win31.platform, store, messages, Context());
    ASSERT_TRUE(removal.RemoveInstallation());

    EXPECT_EQ(win31.registry.ValueOf("HKCR\\.wri", ""), "Write");
    EXPECT_FALSE(win31.registry.HasKey("HKCR\\Quillo.wri"));
    EXPECT_FALSE(win31.registry.HasKey("HKCR\\.qdoc"));
    EXPECT_FALSE(win31.registry.HasKey("HKCR\\Quillo"));
    // The associations saved in the registry are not read on this platform.
    EXPECT_EQ(win31.registry.ValueOf("HKCR\\.txt", ""), "Quillo.txt");
    EXPECT_FALSE(win31.files.HasFile("C:\\WINDOWS\\QUILLO.INI"));
}

// RestoreAssociations on its own, with pairs that stress it.
TEST_F(UninstalRemoval, RestoreAssociationsGoesOnPastAKeyItCannotWrite) {
    const std::string saved = std::string(kEditorKey) + "\\Associations";
    // These pairs join the ones the installation has already saved under the same key.
    machine.registry.SetValue(saved, ".ro", "rofile");
    // Taken as an extension, this empty type would delete the key HKCR\.x\shell.
    machine.registry.SetValue(saved, ".x\\shell", "");
    machine.registry.SetValue(saved, ".new", "newfile");
    machine.registry.SetValue("HKCR\\.ro", "", "Quillo.ro");
    machine.registry.MakeReadOnly("HKCR\\.ro");
    machine.registry.AddKey("HKCR\\Quillo.ro");
    machine.registry.AddKey("HKCR\\.x\\shell");

    const EditorSettingsStore store = machine.Store(SettingsStoreKind::Registry);
    Removal removal(machine.platform, store, messages, Context());
    removal.RestoreAssociations();

    EXPECT_EQ(machine.registry.ValueOf("HKCR\\.ro", ""), "Quillo.ro");
    // The editor's own class goes even though .ro could not be written.
    EXPECT_FALSE(HasKey("HKCR\\Quillo.ro"));
    // .new had no key under HKCR; writing the saved type creates it.
    EXPECT_EQ(machine.registry.ValueOf("HKCR\\.new", ""), "newfile");
    EXPECT_TRUE(HasKey("HKCR\\.x\\shell"));  // a name holding '\' is no extension
    EXPECT_EQ(machine.registry.openHandles(), 0u);
}

TEST_F(UninstalRemoval, DeleteListedFileCountsAMissingFileAsDeleted) {
    const EditorSettingsStore store = machine.Store(SettingsStoreKind::Registry);
    Removal removal(machine.platform, store, messages, Context());
    EXPECT_TRUE(removal.DeleteListedFile("C:\\QUILLO\\QUILLO16.EXE"));
    // The file is gone after the first call, and the second one still succeeds: what counts is
    // that the file is not there.
    EXPECT_TRUE(removal.DeleteListedFile("C:\\QUILLO\\QUILLO16.EXE"));
    // Here the folder is missing too, which is a failure.
    EXPECT_FALSE(removal.DeleteListedFile("C:\\NOWHERE\\QUILLO16.EXE"));
    // HELP is a folder, since QUILLO.HLP lies in it, and is not deleted as a file.
    EXPECT_FALSE(removal.DeleteListedFile("C:\\QUILLO\\HELP"));
    // The status line comes with each call, whether the deletion succeeds or not.
    EXPECT_EQ(messages.statusLines,
              (std::vector<std::string>{"Deleting:\nC:\\QUILLO\\QUILLO16.EXE",
                                        "Deleting:\nC:\\QUILLO\\QUILLO16.EXE",
                                        "Deleting:\nC:\\NOWHERE\\QUILLO16.EXE",
                                        "Deleting:\nC:\\QUILLO\\HELP"}));
}

}  // namespace
}  // namespace tessaro::uninstal
