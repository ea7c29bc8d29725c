/*
 * Removes the installation in one ordered pass driven by RemoveInstallation. The setup file is
 * checked before anything is deleted, then come the registry and shortcuts, then the listed files,
 * and the setup file goes last because the file lists are read from it as the pass runs. Saved
 * associations are read before the editor's own key and settings file are deleted. A missing
 * section or a Cancel from the user ends the pass at once, and what was deleted by then stays
 * deleted.
 */
#include "uninstaller/removal.h"

#include "uninstaller/installed_file_entry.h"
#include "uninstaller/registry_tree.h"
#include "uninstaller/section_names.h"
#include "uninstaller/text.h"

namespace tessaro::uninstal {

namespace {

constexpr const char* kEditorClass = "Quillo";
constexpr const char* kVendorKey = "Software\\Morvane";
constexpr const char* kEditorSubkey = "Quillo";
constexpr const char* kShellFoldersKey =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr const char* kShortcutName = "\\QUILLO.LNK";
constexpr const char* kAppPathsKey = "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths";
constexpr const char* kAppPathsEntry = "QUILLO32.EXE";
constexpr const char* kUninstallKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
constexpr const char* kUninstallEntry = "Quillo";
constexpr const char* kHelpIndexFile = "QUILLO.GID";
constexpr const char* kConfigSection = "Config";
constexpr const char* kModeKey = "Mode";

// The query buffer for a shell folder holds 259 bytes with the closing NUL.
constexpr std::size_t kMaxShellFolderChars = 258;

// A saved association names a file extension: a leading '.', and no '\',
// which the registry would read as a path into another key.
bool IsExtensionName(const std::string& name) {
    // The empty test has to come first, since front() is undefined on an empty string.
    return !name.empty() && name.front() == '.' && name.find('\\') == std::string::npos;
}

}  // namespace

bool Removal::Tree(RegKey parent, const std::string& name) {
    return DeleteRegistryTree(platform_.registry, context_.platformKind, parent, name);
}

bool Removal::DeleteListedFile(const std::string& path) {
    messages_.ShowStatus(MessageId::Deleting, {path});
    if (!FitsInPath(path)) return false;
    const DeleteOutcome outcome = platform_.files.RemoveFile(path);
    // A file that is already gone counts as success, so running the removal again after a
    // cancelled pass brings no warnings for files the first pass deleted.
    return outcome == DeleteOutcome::Deleted || outcome == DeleteOutcome::NotFound;
}

void Removal::RestoreAssociations() {
    Registry& registry = platform_.registry;
    // at() throws when the index is out of range, so the context must carry at least eight section
    // names before this is called.
    const auto pairs =
        settings_.ReadSettingsSection(context_.sectionNames.at(kAssociationsSection));
    for (const auto& [name, value] : pairs) {
        if (!IsExtensionName(name)) continue;
        if (!value.empty()) {
            // The key is created rather than just opened, so the old type can be written back even
            // if the extension's key has since disappeared.
            OpenedKey key(registry, registry.CreateKey(kClassesRoot, name));
            if (key) registry.SetDefaultText(key.get(), value);
        } else {
            // An empty saved value means there is no earlier type to put back, so the extension's
            // key goes with everything below it.
            Tree(kClassesRoot, name);
        }
        // The editor's own type for the extension is its class name with the extension appended:
        // ".txt" leads to the key "Quillo.txt". It goes in both cases, after the extension has
        // stopped pointing to it.
        Tree(kClassesRoot, kEditorClass + name);
    }
}

// Opens the parent and deletes just the named entry, because the parent keys are shared with other
// programs. This is a single DeleteKey and not a tree walk, so on the Windows NT family it works
// only for an entry without subkeys.
void Removal::DeleteSubkeyOf(RegKey root, const std::string& parentPath,
                             const std::string& name) {
    Registry& registry = platform_.registry;
    OpenedKey key(registry, registry.OpenKey(root, parentPath, KeyAccess::ReadWrite));
    if (key) registry.DeleteKey(key.get(), name);
}

void Removal::RemoveShortcuts() {
    Registry& registry = platform_.registry;
    OpenedKey folders(registry, registry.OpenKey(kCurrentUser, kShellFoldersKey, KeyAccess::Read));
    if (!folders) return;
    for (const char* valueName : {"Programs", "SendTo"}) {
        const auto folder = registry.QueryText(folders.get(), valueName);
        // An empty value names no folder ("\QUILLO.LNK" would be the root of
        // the current drive).
        if (!folder || folder->empty() || CharCount(*folder) > kMaxShellFolderChars) continue;
        // The shortcut name brings its own separator, unlike the file names joined to the install
        // and Windows folders. It adds 11 characters, so a folder of the full 258 gives 269 and
        // the joined path has to be measured again.
        const std::string path = *folder + kShortcutName;
        if (FitsInPath(path)) platform_.files.RemoveFile(path);
    }
}

// Returns false when the section cannot be opened or the user cancels, and the caller then ends
// the whole pass. Values that are too long or do not parse are skipped without a message, as are
// entries for the system folder, whose files are left in place.
bool Removal::RemoveListedFiles(SetupFileReader& reader, const std::string& section) {
    if (!reader.OpenSection(section)) {
        messages_.ShowMessage(MessageStyle::ExclamationOk, MessageId::SetupSectionMissing,
                              {context_.setupFilePath, section});
        return false;
    }
    for (std::size_t i = 0; i < reader.KeyCount(); ++i) {
        const auto value = reader.ValueAt(i);
        if (!value) continue;
        const auto entry = ParseInstalledFileEntry(*value);
        if (!entry || entry->location == FileLocation::SystemFolder) continue;
        const std::string& folder = entry->location == FileLocation::InstallFolder
                                        ? context_.installFolder
                                        : context_.windowsFolder;
        // Attribute digits 8 to F have the keep bit set, so "1,Y,N,D,8,A.TXT" is passed over.
        if (entry->KeepsFile()) continue;
        // With the install folder "C:\QUILLO\", the value "1,Y,N,D,0,A.TXT" gives
        // "C:\QUILLO\A.TXT". Parsing has already refused names that would leave the folder.
        const std::string path = folder + entry->fileName;
        // The message box appears only after a failed deletion. OK leaves that file behind and
        // goes on with the next one.
        if (!DeleteListedFile(path) &&
            messages_.ShowMessage(MessageStyle::ExclamationOkCancel, MessageId::CannotDeleteFile,
                                  {path}) == MessageAnswer::Cancel)
            return false;
    }
    return true;
}

bool Removal::RemoveInstallation() {
    Registry& registry = platform_.registry;
    const bool keep = context_.keepSettings;

    SetupFileReader reader(platform_.profiles, context_.setupFilePath);
    unsigned long mode = 0;
    // Acts as a gate: a setup file without a Config section or with an empty Mode stops the pass
    // while the machine is still unchanged. The number itself plays no part in the steps below.
    if (!reader.OpenSection(kConfigSection) || !reader.Number(kModeKey, 10, mode)) {
        messages_.ShowMessage(MessageStyle::ExclamationOk, MessageId::SetupSectionMissing,
                              {context_.setupFilePath, kConfigSection});
        return false;
    }

    Tree(kClassesRoot, kEditorClass);
    messages_.ShowStatus(MessageId::ReinstatingAssociations, {});
    RestoreAssociations();
    messages_.ShowStatus(MessageId::CleaningRegistry, {});

    {
        OpenedKey vendor(registry, registry.OpenKey(kCurrentUser, kVendorKey, KeyAccess::ReadWrite));
        // Only the editor's subkey goes; the vendor key above it stays, as it may hold other
        // entries.
        if (vendor && !keep) Tree(vendor.get(), kEditorSubkey);
    }

    if (IsVersion40OrLater(context_.versionWord)) {
        RemoveShortcuts();
        // The installer is a 32-bit program: its keys are in that view.
        DeleteSubkeyOf(kLocalMachine32, kAppPathsKey, kAppPathsEntry);
        DeleteSubkeyOf(kLocalMachine32, kUninstallKey, kUninstallEntry);
    }

    for (const char* section : kFileSections) {
        // Each call moves the reader on to another section. Returning here leaves the setup file
        // on disk, so a later run can still read its lists.
        if (!RemoveListedFiles(reader, section)) return false;
    }

    DeleteListedFile(context_.installFolder + kHelpIndexFile);

    // The names of these two files are numbered texts; without its text a
    // step would name the Windows folder itself, so it is passed over.
    auto deleteEditorFile = [&](MessageId nameId) {
        const auto name = platform_.ui.LoadText(nameId);
        if (!name || name->empty()) return;
        const std::string path = context_.windowsFolder + *name;
        // Unlike the listed files, a failure here offers no Cancel, and the pass goes on.
        if (!DeleteListedFile(path))
            messages_.ShowMessage(MessageStyle::InformationOk, MessageId::CannotDeleteFile, {path});
    };
    if (!keep) deleteEditorFile(MessageId::SettingsFileName);
    deleteEditorFile(MessageId::ExtraFileName);

    DeleteListedFile(context_.setupFilePath);
    return true;
}

}  // namespace tessaro::uninstal
