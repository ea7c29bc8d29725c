// How the system talks to the user: modal message boxes with an icon kind and
// a fixed button set, and the request to open the system selection dialog.
// The desktop program answers with real dialogs, tests with a scripted fake,
// the command line on standard error with the safe default.
#pragma once

#include <string>

namespace tessaro {

enum class IconKind { None, Warning, Error, Confirmation, Information };
enum class ButtonSet { Ok, YesNo, YesCancel, Cancel };
enum class Answer { Ok, Yes, No, Cancel };

class Prompter {
public:
    virtual ~Prompter() = default;

    // Shows `text` (UTF-8; a carriage return is a line break) and returns the
    // button pressed.
    virtual Answer ShowMessage(const std::string& text, IconKind icon, ButtonSet buttons) = 0;

    // Opens the system selection dialog (modeless; returns at once).
    virtual void ShowSystemDialog() = 0;
};

}  // namespace tessaro
