// An installation of Quillo on an in-memory machine, as the host tests of
// the removal and the dialog find it.
#pragma once

#include "uninstaller/editor_settings_store.h"
#include "uninstaller/platform.h"
#include "uninstaller/testing/memory_file_system.h"
#include "uninstaller/testing/memory_registry.h"
#include "uninstaller/testing/recording_controls.h"
#include "uninstaller/testing/scripted_user.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaro::uninstal::testing {

// The two folders end in a backslash, so a file name is appended to them directly.
// MemoryFileSystem is given the Windows folder without it.
inline constexpr const char* kInstall = "C:\\QUILLO\\";
inline constexpr const char* kWindows = "C:\\WINDOWS\\";
inline constexpr const char* kSetupFile = "C:\\QUILLO\\SETUP.CFG";
// Has no backslash at the end; a subkey is appended as "\\Options".
inline constexpr const char* kEditorKey = "HKCU\\Software\\Morvane\\Quillo";
// The installer is a 32-bit program: its keys under HKLM are in the 32-bit
// view. The Uninstall list of the 64-bit view is another one, whose entry
// of the same name belongs to someone else. (App Paths is shared by both
// views on Windows 7 and later; this registry keeps the views apart.)
inline constexpr const char* kAppPaths =
    "HKLM32\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths";
inline constexpr const char* kUninstallList =
    "HKLM32\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
inline constexpr const char* kUninstallList64 =
    "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
inline constexpr const char* kProgramsLink = "C:\\WINDOWS\\Start Menu\\Programs\\QUILLO.LNK";
inline constexpr const char* kSendToLink = "C:\\WINDOWS\\SendTo\\QUILLO.LNK";

// Builds the text of SETUP.CFG. An entry reads digit, flag, flag, folder letter, attribute nibble,
// file name, and the lines differ in what a removal makes of them. In "Quillo 16", File1 and File2
// are deleted, File3 stays as a system-folder file and File4 because its nibble is 8; File5 to
// File7 are no usable entries. In "Quillo 32", File5 stays because its nibble a is 10, that is 8 +
// 2, while nibbles 3 and 1 lack the bit of value 8.
inline std::string SetupFileText(bool withSpelling = true) {
    std::string text =
        "[Config]\r\n"
        "Mode=1\r\n"
        "[Quillo 16]\r\n"
        "File1=0,Y,Y,D,0,QUILLO16.EXE\r\n"
        "File2=0,Y,N,W,0,QUILLO16.DLL\r\n"
        "File3=1,N,N,S,0,CTL3D.DLL\r\n"
        "File4=1,Y,Y,D,8,README.TXT\r\n"
        "File5=not an entry\r\n"
        "File6=0,Y,Y,D,0,..\\OUTSIDE.TXT\r\n"
        "File7=\r\n"
        "[Quillo 32]\r\n"
        "File1=0,Y,Y,D,0,QUILLO32.EXE\r\n"
        "File2=0,Y,Y,D,0,HELP\\QUILLO.HLP\r\n"
        "File3=0,y,y,d,3,MISSING.DLL\r\n"
        "File4=0,Y,Y,w,1,QUILLO32.DLL\r\n"
        "File5=0,Y,Y,D,a,TEMPLATE.DOT\r\n"
        "File6=0,Y,Y,s,0,MFC42.DLL\r\n";
    // Without this section a removal still works through the two sections above and then stops
    // with a message.
    if (withSpelling)
        text +=
            "[Spelling]\r\n"
            "Dict=2,Y,Y,D,0,SPELL.DIC\r\n"
            "Lib=2,Y,Y,W,0,SPELL32.DLL\r\n";
    // No removal reads this section, so OTHER.TXT has to survive although its entry is well
    // formed.
    text +=
        "[Other]\r\n"
        "File1=0,Y,Y,D,0,OTHER.TXT\r\n";
    return text;
}

// A whole machine with the editor installed. The platform is declared last because it is built
// from the members above it; files serves as two of its services.
struct Installation {
    MemoryRegistry registry;
    MemoryFileSystem files{"C:\\WINDOWS"};
    ScriptedUser user;
    FixedSystemInfo system;
    Platform platform{registry, files, files, system, user};

    // By default the registry refuses to delete a key that still has subkeys, as Windows NT does;
    // tests for the other platforms pass WholeTree.
    explicit Installation(MemoryRegistry::Deletion deletion =
                              MemoryRegistry::Deletion::KeyWithoutSubkeys,
                          bool withSpelling = true)
        : registry(deletion) {
        files.AddFile(kSetupFile, SetupFileText(withSpelling));
        // MISSING.DLL is listed in SETUP.CFG but not created here, which gives the removal a file
        // that is already gone. OUTSIDE.TXT does exist, so a test can see that the entry with
        // "..\\" was not followed.
        for (const char* f :
             {"C:\\QUILLO\\QUILLO16.EXE", "C:\\WINDOWS\\QUILLO16.DLL",
              "C:\\WINDOWS\\SYSTEM\\CTL3D.DLL", "C:\\QUILLO\\README.TXT", "C:\\OUTSIDE.TXT",
              "C:\\QUILLO\\QUILLO32.EXE", "C:\\QUILLO\\HELP\\QUILLO.HLP",
              "C:\\WINDOWS\\QUILLO32.DLL", "C:\\QUILLO\\TEMPLATE.DOT",
              "C:\\WINDOWS\\SYSTEM\\MFC42.DLL", "C:\\QUILLO\\SPELL.DIC",
              "C:\\WINDOWS\\SPELL32.DLL", "C:\\QUILLO\\OTHER.TXT", "C:\\QUILLO\\QUILLO.GID",
              "C:\\WINDOWS\\QUILLO.INI", "C:\\WINDOWS\\QUILLO0.QWK", kProgramsLink, kSendToLink,
              "C:\\WINDOWS\\Start Menu\\Programs\\OTHER.LNK"})
            files.AddFile(f);

        registry.SetValue("HKCR\\Quillo", "", "Quillo Document");
        registry.SetValue("HKCR\\Quillo\\shell\\open\\command", "", "QUILLO32.EXE \"%1\"");
        registry.SetValue("HKCR\\Quillo\\DefaultIcon", "", "QUILLO32.EXE,1");
        // The editor has taken over .txt and .qdoc; the types to give back are saved under the
        // Associations key below.
        registry.SetValue("HKCR\\.txt", "", "Quillo.txt");
        registry.AddKey("HKCR\\.txt\\ShellNew");
        registry.SetValue("HKCR\\.qdoc", "", "Quillo.qdoc");
        registry.AddKey("HKCR\\.qdoc\\ShellNew");
        registry.SetValue("HKCR\\Quillo.txt\\shell\\open\\command", "", "QUILLO32.EXE \"%1\"");
        registry.SetValue("HKCR\\Quillo.qdoc", "", "Quillo Document");
        registry.SetValue("HKCR\\txtfile", "", "Text Document");
        // This name is "Quillo" followed by the saved value name "Version". Code that took
        // "Version" for an extension would delete the key.
        registry.AddKey("HKCR\\QuilloVersion");
        registry.AddKey("HKCR\\QuilloViewer");

        registry.SetValue(std::string(kEditorKey) + "\\Associations", ".txt", "txtfile");
        // An empty saved type means that the extension had no key before, so the whole key goes.
        registry.SetValue(std::string(kEditorKey) + "\\Associations", ".qdoc", "");
        registry.SetValue(std::string(kEditorKey) + "\\Associations", "Version", "3");
        registry.SetValue(std::string(kEditorKey) + "\\Install", "Path", "C:\\QUILLO");
        registry.SetValue(std::string(kEditorKey) + "\\Options", "Tabs", "4");
        // Another program under the same parent key, which must outlive the editor's own key.
        registry.SetValue("HKCU\\Software\\Morvane\\Lidra", "Path", "C:\\LIDRA");
        // The two shortcut folders are looked up here, and the values carry no backslash at the
        // end.
        registry.SetValue("HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                          "Programs", "C:\\WINDOWS\\Start Menu\\Programs");
        registry.SetValue("HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                          "SendTo", "C:\\WINDOWS\\SendTo");
        registry.SetValue(std::string(kAppPaths) + "\\QUILLO32.EXE", "", "C:\\QUILLO\\QUILLO32.EXE");
        registry.SetValue(std::string(kAppPaths) + "\\QUILLO32.EXE", "Path", "C:\\QUILLO");
        registry.AddKey(std::string(kAppPaths) + "\\LIDRA.EXE");
        registry.SetValue(std::string(kUninstallList) + "\\Quillo", "UninstallString",
                          "C:\\QUILLO\\UNINSTAL.EXE");
        registry.AddKey(std::string(kUninstallList) + "\\Lidra");
        registry.SetValue(std::string(kUninstallList64) + "\\Quillo", "UninstallString",
                          "C:\\Q64\\UNINSTAL.EXE");
    }

    // The kind decides whether settings come from this machine's registry or from its QUILLO.INI.
    EditorSettingsStore Store(SettingsStoreKind kind) {
        return EditorSettingsStore(kind, registry, files);
    }
};

}  // namespace tessaro::uninstal::testing
