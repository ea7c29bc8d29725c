/*
 * Keeps the texts in one constant array, handed out whole as a span or searched by id. The array
 * and its literals live as long as the program, so the returned views need no copy and stay valid.
 */
#include "uninstaller/message_table.h"

#include <algorithm>
#include <array>

namespace tessaro::uninstal {

namespace {

// The size is written out, so a new row needs the 13 raised as well.
constexpr std::array<MessageText, 13> kTable{{
    {MessageId::ConfirmRemoval, "Are you sure that you want to remove Quillo from your computer?"},
    {MessageId::CannotAccessFolder, "Cannot access the installation directory for Quillo"},
    {MessageId::RemovalIncomplete,
     "Quillo uninstall did not complete.\nClear up the problem and try again."},
    {MessageId::SetupSectionMissing, "'%s' not found\nor missing section '%s'"},
    {MessageId::CannotDeleteFile, "Warning: cannot delete file\n%s"},
    {MessageId::SettingsFileName, "QUILLO.INI"},
    {MessageId::ExtraFileName, "QUILLO0.QWK"},
    {MessageId::NoChanges, "No changes have been made to your computer."},
    {MessageId::Deleting, "Deleting:\n%s"},
    {MessageId::ReinstatingAssociations, "Reinstating original file associations"},
    {MessageId::CleaningRegistry, "Cleaning up the registry"},
    {MessageId::RemovalDone,
     "Quillo's files have been removed from your computer.\n\nNow use File Manager or Explorer "
     "to delete\n%s"},
    {MessageId::BrowseTitle, "Select the installation folder for Quillo"},
}};

}  // namespace

std::span<const MessageText> MessageTable() { return kTable; }

// Searches by id instead of indexing, because the ids have gaps: RemovalIncomplete is 5 but sits
// at index 2. An id without a row gives an empty result.
std::optional<std::string_view> FindMessageText(MessageId id) {
    const auto it = std::find_if(kTable.begin(), kTable.end(),
                                 [id](const MessageText& m) { return m.id == id; });
    if (it == kTable.end()) return std::nullopt;
    return it->text;
}

}  // namespace tessaro::uninstal
