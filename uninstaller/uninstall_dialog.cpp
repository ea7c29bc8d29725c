/*
 * Carries out the uninstall dialog's actions through the platform and control interfaces, without
 * touching a window itself. Open has to run first: it fills in the section names, the Windows
 * folder, the setup file path and the proposed folder that the later steps use. Uninstall then
 * takes the folder from the controls, checks it and hands everything to Removal in one context.
 * Changes to the message or folder text reach the controls through PushFields.
 */
#include "uninstaller/uninstall_dialog.h"

#include "uninstaller/command_line.h"
#include "uninstaller/message_format.h"
#include "uninstaller/removal.h"
#include "uninstaller/section_names.h"
#include "uninstaller/text.h"

namespace tessaro::uninstal {

namespace {

constexpr const char* kPathSetting = "Path";

// Folders of up to three characters are drive roots ("X:\") or shorter and
// are taken as they are.
constexpr std::size_t kDriveRootChars = 3;

std::string WithBackslash(std::string folder) {
    if (!EndsWithBackslash(folder)) folder += '\\';
    return folder;
}

}  // namespace

UninstallDialog::UninstallDialog(Platform& platform, const StartupState& startup,
                                 const EditorSettingsStore& settings, DialogControls& controls,
                                 std::string commandLine)
    : platform_(platform), startup_(startup), settings_(settings), controls_(controls),
      commandLine_(std::move(commandLine)) {}

// The folder part is removed before the dot is looked for, so a dot in a folder name does no harm:
// "C:\APP.1\UNINSTAL.EXE" gives "UNINSTAL".
std::string UninstallDialog::ProgramName() const {
    const std::string path = platform_.system.ExecutablePath();
    const std::size_t slash = path.find_last_of("\\/");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    return name;
}

std::optional<std::string> UninstallDialog::LoadMessage(MessageId id) const {
    auto text = platform_.ui.LoadText(id);
    if (!text) return std::nullopt;
    // The cut applies to the text as loaded; callers insert the arguments afterwards.
    return FirstChars(*text, kMaxStoredChars);
}

// When the text cannot be loaded, the user hears a beep and the caller gets Ok, as if the box had
// been confirmed.
MessageAnswer UninstallDialog::ShowMessage(MessageStyle style, MessageId id,
                                           const std::vector<std::string>& args) {
    const auto text = LoadMessage(id);
    if (!text) {
        platform_.ui.Beep();
        return MessageAnswer::Ok;
    }
    return platform_.ui.ShowBox(FormatMessageText(*text, args), ProgramName(), style);
}

void UninstallDialog::ShowStatus(MessageId id, const std::vector<std::string>& args) {
    // A text that cannot be loaded empties the message area rather than
    // leaving an earlier, no longer true line there.
    messageText_ = FormatMessageText(LoadMessage(id).value_or(""), args);
    PushFields();
}

void UninstallDialog::PushFields() {
    controls_.SetMessageText(messageText_);
    controls_.SetFolderText(folderText_);
    // Sets the button state directly, without relying on the controls to report the new text.
    FolderTextChanged(folderText_);
}

void UninstallDialog::FolderTextChanged(const std::string& text) {
    controls_.EnableUninstall(!text.empty());
}

// Needs sectionNames_ to be filled already, since at() throws for a missing entry. The 9
// characters of SETUP.CFG leave 250 for a stored folder with its backslash; a longer or empty one
// gives way to the folder of the running program.
std::string UninstallDialog::ProposedFolder() const {
    // A stored folder too long to hold SETUP.CFG within a path is not used.
    const std::string stored = settings_.Value(sectionNames_.at(kInstallSection), kPathSetting, "");
    if (!stored.empty() && FitsInPath(WithBackslash(stored) + kSetupFileName))
        return WithBackslash(stored);

    const std::string own = platform_.system.ExecutablePath();
    const std::size_t slash = own.rfind('\\');
    return WithBackslash(slash == std::string::npos ? std::string() : own.substr(0, slash + 1));
}

void UninstallDialog::Open() {
    controls_.CentreOnScreen();
    ShowStatus(MessageId::ConfirmRemoval, {});
    if (!IsVersion40OrLater(startup_.versionWord)) controls_.HideBrowseButton();

    const CommandLineOptions options = ScanCommandLine(commandLine_);
    keepSettings_ = options.keepSettings;
    // The stored installation folder (or the program's own) replaces a
    // folder given on the command line.
    folderText_ = options.folderText;

    windowsFolder_ = WithBackslash(platform_.system.WindowsFolder());
    // Has to come before ProposedFolder, which looks up the install section's name here.
    sectionNames_ = BuildSectionNames();
    folderText_ = ProposedFolder();
    // Set only here. Browse and Uninstall change folderText_ but not this path, so Removal is
    // given the setup file of the folder proposed at opening.
    setupFilePath_ = folderText_ + kSetupFileName;
    PushFields();
}

void UninstallDialog::Browse() {
    if (!IsVersion40OrLater(startup_.versionWord)) return;
    const auto folder = platform_.ui.PickFolder(LoadMessage(MessageId::BrowseTitle).value_or(""));
    // A cancelled picker leaves the folder and the controls as they were.
    if (!folder) return;
    folderText_ = *folder;
    PushFields();
    controls_.FocusFolderBox();
    controls_.DeselectFolderBox();
}

void UninstallDialog::Uninstall() {
    // Typing in the box updates only the button, not folderText_, so the current text has to be
    // fetched here.
    folderText_ = controls_.FolderText();
    std::string testPath = folderText_;
    // Prepares two forms of the folder, one without a backslash for the attribute check and one
    // with it for the removal. "C:\QUILLO" and "C:\QUILLO\" both give testPath "C:\QUILLO" and
    // folderText_ "C:\QUILLO\", while "C:\" stays as it is in both.
    if (CharCount(folderText_) > kDriveRootChars) {
        if (EndsWithBackslash(folderText_))
            testPath.pop_back();
        else
            folderText_ += '\\';
    }
    // A folder too long to hold a file name is refused like one that
    // cannot be reached.
    if (!FitsInPath(folderText_) || !platform_.files.HasAttributes(testPath)) {
        ShowMessage(MessageStyle::StopOk, MessageId::CannotAccessFolder, {});
        // The dialog stays open with the focus in the folder box, so another folder can be
        // entered.
        controls_.FocusFolderBox();
        return;
    }

    RemovalContext context;
    context.installFolder = folderText_;
    context.windowsFolder = windowsFolder_;
    context.setupFilePath = setupFilePath_;
    context.keepSettings = keepSettings_;
    context.platformKind = startup_.platformKind;
    context.versionWord = startup_.versionWord;
    context.sectionNames = sectionNames_;
    Removal removal(platform_, settings_, *this, std::move(context));
    // The result only chooses the closing message; the dialog closes after an incomplete removal
    // as well.
    if (removal.RemoveInstallation())
        ShowMessage(MessageStyle::InformationOk, MessageId::RemovalDone, {folderText_});
    else
        ShowMessage(MessageStyle::ExclamationOk, MessageId::RemovalIncomplete, {});
    controls_.Close();
}

void UninstallDialog::Cancel() {
    ShowMessage(MessageStyle::InformationOk, MessageId::NoChanges, {});
    controls_.Close();
}

}  // namespace tessaro::uninstal
