// UNINSTAL.EXE: removes the text editor Quillo. Switch -t (or /t) keeps the
// editor's settings.
#include "uninstaller/editor_settings_store.h"
#include "uninstaller/platform.h"
#include "uninstaller/platform_kind.h"
#include "uninstaller/win32/wide_text.h"
#include "uninstaller/win32/win32_dialog.h"
#include "uninstaller/win32/win32_profile_files.h"
#include "uninstaller/win32/win32_registry.h"
#include "uninstaller/win32/win32_system.h"
#include "uninstaller/win32/win32_user_interface.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    using namespace tessaro::uninstal;
    using namespace tessaro::uninstal::win32;

    Win32Registry registry;
    Win32ProfileFiles profiles;
    Win32FileSystem files;
    Win32SystemInfo system;
    Win32UserInterface ui(instance);
    Platform platform{registry, profiles, files, system, ui};

    const StartupState startup = DecideStartup(system.Version());
    const EditorSettingsStore settings(startup.settingsStore, registry, profiles);
    RunUninstallDialog(instance, platform, ui, startup, settings,
                       Utf8(commandLine ? commandLine : L""));
    return 0;
}
