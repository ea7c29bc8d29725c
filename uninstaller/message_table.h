// The numbered texts of the uninstaller. The Windows program takes them from
// its string table (uninstal.rc holds the same texts under the same numbers);
// this table is the reference the host tests and the in-memory platform use.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace tessaro::uninstal {

enum class MessageId : unsigned {
    ConfirmRemoval = 1,
    CannotAccessFolder = 2,
    RemovalIncomplete = 5,
    SetupSectionMissing = 6,
    CannotDeleteFile = 7,
    SettingsFileName = 8,
    ExtraFileName = 9,
    NoChanges = 10,
    Deleting = 11,
    ReinstatingAssociations = 12,
    CleaningRegistry = 13,
    RemovalDone = 14,
    BrowseTitle = 16,
};

struct MessageText {
    MessageId id;
    std::string_view text;  // '\n' is a line break
};

std::span<const MessageText> MessageTable();
std::optional<std::string_view> FindMessageText(MessageId id);

// A stored text holds at most this many characters; a formatted one at most
// kMaxFormattedChars.
inline constexpr std::size_t kMaxStoredChars = 255;
inline constexpr std::size_t kMaxFormattedChars = 1024;

}  // namespace tessaro::uninstal
