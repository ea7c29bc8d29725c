// The dialog's two message services, through which the removal procedure
// reports.
#pragma once

#include "uninstaller/message_table.h"
#include "uninstaller/user_interface.h"

#include <string>
#include <vector>

namespace tessaro::uninstal {

class MessageServices {
public:
    virtual ~MessageServices() = default;

    // Formats message `id` with `args` and shows it in a message box; the
    // button pressed.
    virtual MessageAnswer ShowMessage(MessageStyle style, MessageId id,
                                      const std::vector<std::string>& args) = 0;
    // Formats message `id` with `args` into the dialog's message area.
    virtual void ShowStatus(MessageId id, const std::vector<std::string>& args) = 0;
};

}  // namespace tessaro::uninstal
