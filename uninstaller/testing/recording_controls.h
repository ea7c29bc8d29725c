// Test doubles for the dialog's window and the operating system's answers.
#pragma once

#include "uninstaller/dialog_controls.h"
#include "uninstaller/system_info.h"

#include <string>
#include <vector>

namespace tessaro::uninstal::testing {

// Stands in for the dialog's window. Calls leave their effect in public fields, and FolderText
// hands back folderText, so a test types into the folder box by assigning to that field.
class RecordingControls : public DialogControls {
public:
    bool centred = false;
    bool browseHidden = false;
    std::string messageText;
    std::string folderText;
    bool uninstallEnabled = false;
    // Counted rather than flagged, so a test can tell one call from several.
    int folderFocused = 0;
    int folderDeselected = 0;
    bool closed = false;
    // Every text the message area showed, in order.
    std::vector<std::string> messageHistory;

    void CentreOnScreen() override { centred = true; }
    void HideBrowseButton() override { browseHidden = true; }
    void SetMessageText(const std::string& text) override {
        messageText = text;
        // Drops immediate repeats only: A, A, B, A is kept as A, B, A.
        if (messageHistory.empty() || messageHistory.back() != text) messageHistory.push_back(text);
    }
    void SetFolderText(const std::string& text) override { folderText = text; }
    std::string FolderText() override { return folderText; }
    void EnableUninstall(bool enabled) override { uninstallEnabled = enabled; }
    void FocusFolderBox() override { ++folderFocused; }
    void DeselectFolderBox() override { ++folderDeselected; }
    void Close() override { closed = true; }
};

// Gives back what its fields hold at the moment of the call, so a test can change an answer
// between two openings of the dialog.
class FixedSystemInfo : public SystemInfo {
public:
    // In field order: platform 2, version 4.0.
    OsVersion version{2, 4, 0};
    std::string windowsFolder = "C:\\WINDOWS";
    std::string executablePath = "C:\\QUILLO\\UNINSTAL.EXE";

    OsVersion Version() override { return version; }
    std::string WindowsFolder() override { return windowsFolder; }
    std::string ExecutablePath() override { return executablePath; }
};

}  // namespace tessaro::uninstal::testing
