// UNINSTAL.EXE: removes the text editor Quillo. Switch -t (or /t) keeps the
// editor's settings.
#include "uninstaller/editor_settings_store.h"
#include "uninstaller/platform.h"
#include "uninstaller/platform_kind.h"
#include "uninstaller/win32/grey_dialogs.h"
#include "uninstaller/win32/system_text.h"
#include "uninstaller/win32/win32_dialog.h"
#include "uninstaller/win32/win32_profile_files.h"
#include "uninstaller/win32/win32_registry.h"
#include "uninstaller/win32/win32_system.h"
#include "uninstaller/win32/win32_user_interface.h"

#include <windows.h>

namespace {

void Run(HINSTANCE instance, const TCHAR* commandLine) {
    using namespace tessaro::uninstal;
    using namespace tessaro::uninstal::win32;

    Win32SystemInfo system;
    const StartupState startup = DecideStartup(system.Version());
    const GreyDialogs colours(startup.greyDialogs);

    Win32Registry registry;
    Win32ProfileFiles profiles;
    Win32FileSystem files;
    Win32UserInterface ui(instance, colours);
    Platform platform{registry, profiles, files, system, ui};

    const EditorSettingsStore settings(startup.settingsStore, registry, profiles);
    RunUninstallDialog(instance, platform, ui, startup, settings,
                       FromSystem(commandLine ? commandLine : TEXT("")), colours);
}

}  // namespace

#ifdef UNICODE
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
#else
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, PSTR commandLine, int) {
#endif
    Run(instance, commandLine);
    return 0;
}
