// The user-facing services of the platform: the string table, message boxes,
// the beep and the shell's folder picker.
#pragma once

#include "uninstaller/message_table.h"

#include <optional>
#include <string>

namespace tessaro::uninstal {

enum class MessageStyle {
    StopOk,
    ExclamationOk,
    ExclamationOkCancel,
    InformationOk,
};

enum class MessageAnswer { Ok, Cancel };

class UserInterface {
public:
    virtual ~UserInterface() = default;

    // The text stored under `id`; empty when it cannot be loaded.
    virtual std::optional<std::string> LoadText(MessageId id) = 0;
    // A modal message box owned by the dialog.
    virtual MessageAnswer ShowBox(const std::string& text, const std::string& title,
                                  MessageStyle style) = 0;
    virtual void Beep() = 0;
    // The shell's folder picker, rooted at the desktop, file-system folders
    // only. The chosen folder's path, or empty when the user cancels or the
    // shell yields no path.
    virtual std::optional<std::string> PickFolder(const std::string& title) = 0;
};

}  // namespace tessaro::uninstal
