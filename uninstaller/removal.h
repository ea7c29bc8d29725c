// The removal of an installation of the editor Quillo: its installed files
// as SETUP.CFG records them, the file associations it took over, its
// registry keys, shortcuts and settings, and finally SETUP.CFG itself. One
// pass without undo.
#pragma once

#include "uninstaller/editor_settings_store.h"
#include "uninstaller/message_services.h"
#include "uninstaller/platform.h"
#include "uninstaller/platform_kind.h"
#include "uninstaller/setup_file_reader.h"

#include <string>
#include <vector>

namespace tessaro::uninstal {

struct RemovalContext {
    std::string installFolder;  // ends with '\' unless 3 characters or fewer
    std::string windowsFolder;  // ends with '\'
    std::string setupFilePath;
    bool keepSettings = false;
    PlatformKind platformKind = PlatformKind::Other;
    unsigned versionWord = 0;
    std::vector<std::string> sectionNames;
};

inline constexpr const char* kSetupFileName = "SETUP.CFG";
inline constexpr const char* kFileSections[] = {"Quillo 16", "Quillo 32", "Spelling"};

class Removal {
public:
    Removal(Platform& platform, const EditorSettingsStore& settings, MessageServices& messages,
            RemovalContext context)
        : platform_(platform), settings_(settings), messages_(messages),
          context_(std::move(context)) {}

    // True when the pass ran to its end. Every failure has been reported to
    // the user before it returns.
    bool RemoveInstallation();

    // Shows the progress line and deletes the file; true when it was deleted
    // or was not there. A path longer than the platform takes is refused
    // (false) rather than cut short.
    bool DeleteListedFile(const std::string& path);

    // Gives back to each saved file extension the file type it had before the
    // editor took it over.
    void RestoreAssociations();

private:
    bool RemoveListedFiles(SetupFileReader& reader, const std::string& section);
    void RemoveShortcuts();
    void DeleteSubkeyOf(RegKey root, const std::string& parentPath, const std::string& name);
    bool Tree(RegKey parent, const std::string& name);

    Platform& platform_;
    const EditorSettingsStore& settings_;
    MessageServices& messages_;
    RemovalContext context_;
};

}  // namespace tessaro::uninstal
