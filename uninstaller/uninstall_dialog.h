// The logic of the uninstall dialog: what it shows when it opens, the folder
// box and its Uninstall button, the folder browser, the Uninstall and Cancel
// commands, and the two message services the removal reports through. The
// window itself is the platform's (DialogControls).
#pragma once

#include "uninstaller/dialog_controls.h"
#include "uninstaller/editor_settings_store.h"
#include "uninstaller/message_services.h"
#include "uninstaller/platform.h"
#include "uninstaller/platform_kind.h"

#include <optional>
#include <string>
#include <vector>

namespace tessaro::uninstal {

class UninstallDialog : public MessageServices {
public:
    UninstallDialog(Platform& platform, const StartupState& startup,
                    const EditorSettingsStore& settings, DialogControls& controls,
                    std::string commandLine);

    // Runs once when the dialog window has been created.
    void Open();
    // The folder box's text has changed, by typing or by the program.
    void FolderTextChanged(const std::string& text);
    // The "..." button.
    void Browse();
    // Button 1.
    void Uninstall();
    // The Cancel button, Enter outside the push buttons, Escape, the close box.
    void Cancel();

    MessageAnswer ShowMessage(MessageStyle style, MessageId id,
                              const std::vector<std::string>& args) override;
    void ShowStatus(MessageId id, const std::vector<std::string>& args) override;

    const std::string& messageText() const { return messageText_; }
    const std::string& folderText() const { return folderText_; }
    bool keepSettings() const { return keepSettings_; }
    const std::string& windowsFolder() const { return windowsFolder_; }
    const std::string& setupFilePath() const { return setupFilePath_; }
    const std::vector<std::string>& sectionNames() const { return sectionNames_; }

    // The program's name: its own file name without the extension.
    std::string ProgramName() const;

private:
    std::optional<std::string> LoadMessage(MessageId id) const;
    void PushFields();
    std::string ProposedFolder() const;

    Platform& platform_;
    StartupState startup_;
    const EditorSettingsStore& settings_;
    DialogControls& controls_;
    std::string commandLine_;

    std::string messageText_;
    std::string folderText_;
    bool keepSettings_ = false;
    std::string windowsFolder_;
    std::string setupFilePath_;
    std::vector<std::string> sectionNames_;
};

}  // namespace tessaro::uninstal
