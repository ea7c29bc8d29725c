// Runs the uninstall dialog's logic without a window, on the real registry
// and file system, for the Wine integration test: opens the dialog, types a
// folder if asked, presses Uninstall, and answers the message boxes from a
// script. Every progress line and message box is written to standard output.
//
//   uninstal_driver [--command-line TEXT] [--folder TEXT] [--answers ok,cancel,...]
#include "uninstaller/editor_settings_store.h"
#include "uninstaller/platform.h"
#include "uninstaller/platform_kind.h"
#include "uninstaller/testing/recording_controls.h"
#include "uninstaller/uninstall_dialog.h"
#include "uninstaller/win32/grey_dialogs.h"
#include "uninstaller/win32/system_text.h"
#include "uninstaller/win32/win32_profile_files.h"
#include "uninstaller/win32/win32_registry.h"
#include "uninstaller/win32/win32_system.h"
#include "uninstaller/win32/win32_user_interface.h"

#include <windows.h>

#include <cstdio>
#include <deque>
#include <optional>
#include <string>

namespace {

using namespace tessaro::uninstal;

// Keeps each box or status on a single output line by writing a line feed as a backslash and an n.
std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

const char* StyleName(MessageStyle style) {
    switch (style) {
        case MessageStyle::StopOk: return "stop-ok";
        case MessageStyle::ExclamationOk: return "exclamation-ok";
        case MessageStyle::ExclamationOkCancel: return "exclamation-okcancel";
        case MessageStyle::InformationOk: return "information-ok";
    }
    // Reached only for a value outside the styles listed above.
    return "?";
}

// Texts from the program's own string table; boxes answered from a script
// (OK once it runs out).
class ScriptedConsoleUser : public UserInterface {
public:
    // Keeps a reference to texts, which therefore has to outlive this object.
    ScriptedConsoleUser(win32::Win32UserInterface& texts, std::deque<MessageAnswer> answers)
        : texts_(texts), answers_(std::move(answers)) {}

    std::optional<std::string> LoadText(MessageId id) override { return texts_.LoadText(id); }

    // Each box takes one answer from the front of the script, even a box that offers nothing but
    // OK, so a script has to count those boxes too.
    MessageAnswer ShowBox(const std::string& text, const std::string& title,
                          MessageStyle style) override {
        MessageAnswer answer = MessageAnswer::Ok;
        if (!answers_.empty()) {
            answer = answers_.front();
            answers_.pop_front();
        }
        std::printf("box %s [%s] %s: %s\n", StyleName(style), title.c_str(),
                    answer == MessageAnswer::Ok ? "ok" : "cancel", OneLine(text).c_str());
        // Flushed after each box so that the lines so far reach a redirected output even if a
        // later step ends the process abruptly.
        std::fflush(stdout);
        return answer;
    }

    // UninstallDialog beeps in place of a box whose text cannot be loaded, so this line in the
    // output marks a missing text.
    void Beep() override { std::printf("beep\n"); }
    // No folder means a cancelled picker, which UninstallDialog::Browse answers by changing
    // nothing.
    std::optional<std::string> PickFolder(const std::string&) override { return std::nullopt; }

private:
    win32::Win32UserInterface& texts_;
    std::deque<MessageAnswer> answers_;
};

class PrintingControls : public testing::RecordingControls {
public:
    void SetMessageText(const std::string& text) override {
        // The dialog sends its message text again whenever it refreshes its fields, so only a
        // changed text is printed. The comparison has to come before the base class is given the
        // new text.
        if (text != messageText) std::printf("status: %s\n", OneLine(text).c_str());
        RecordingControls::SetMessageText(text);
    }
};

// Words other than "cancel" count as OK, even an empty one: "cancel," gives Cancel, then Ok. An
// empty list gives no answers.
std::deque<MessageAnswer> ParseAnswers(const std::string& list) {
    std::deque<MessageAnswer> answers;
    std::size_t start = 0;
    while (start <= list.size() && !list.empty()) {
        const std::size_t end = list.find(',', start);
        // Without a further comma, end is npos and the length is far too large; substr then stops
        // at the end of the list.
        const std::string word = list.substr(start, end - start);
        answers.push_back(word == "cancel" ? MessageAnswer::Cancel : MessageAnswer::Ok);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return answers;
}

}  // namespace

namespace {

// Options are read in pairs of name and value, and a last name without a value is ignored. Returns
// 2 for an unknown option, otherwise 0 whatever the removal achieved, so the outcome has to be
// taken from the printed lines.
int Run(int argc, TCHAR** argv) {
    std::string commandLine;
    std::optional<std::string> folder;
    std::string answers;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = win32::FromSystem(argv[i]);
        const std::string value = win32::FromSystem(argv[i + 1]);
        if (option == "--command-line") commandLine = value;
        else if (option == "--folder") folder = value;
        else if (option == "--answers") answers = value;
        else {
            std::fprintf(stderr, "unknown option\n");
            return 2;
        }
    }

    win32::Win32Registry registry;
    win32::Win32ProfileFiles profiles;
    win32::Win32FileSystem files;
    win32::Win32SystemInfo system;
    const win32::GreyDialogs colours(false);
    win32::Win32UserInterface texts(GetModuleHandle(nullptr), colours);
    ScriptedConsoleUser user(texts, ParseAnswers(answers));
    Platform platform{registry, profiles, files, system, user};

    // The startup decision comes first because it selects the settings store that the dialog reads
    // its folder from.
    const StartupState startup = DecideStartup(system.Version());
    std::printf("platform %d version %u\n", static_cast<int>(startup.platformKind),
                startup.versionWord);
    const EditorSettingsStore settings(startup.settingsStore, registry, profiles);
    PrintingControls controls;
    UninstallDialog dialog(platform, startup, settings, controls, commandLine);
    dialog.Open();
    std::printf("folder: %s\nsetup file: %s\nkeep settings: %d\n", dialog.folderText().c_str(),
                dialog.setupFilePath().c_str(), dialog.keepSettings() ? 1 : 0);
    // Has to follow Open, which writes the proposed folder into the controls and would replace
    // this one. Uninstall reads the folder back from the controls.
    if (folder) controls.folderText = *folder;
    dialog.Uninstall();
    // Uninstall closes the dialog after a removal but leaves it open when it refuses the folder.
    std::printf("closed: %d\n", controls.closed ? 1 : 0);
    return 0;
}

}  // namespace

#ifdef UNICODE
// TCHAR is wchar_t when UNICODE is defined, so the entry point has to take wide arguments to match
// Run.
int wmain(int argc, wchar_t** argv) { return Run(argc, argv); }
#else
int main(int argc, char** argv) { return Run(argc, argv); }
#endif
