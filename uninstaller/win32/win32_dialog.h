// The uninstall dialog as a Win32 modal dialog built from resource 102.
#pragma once

#include "uninstaller/editor_settings_store.h"
#include "uninstaller/platform.h"
#include "uninstaller/platform_kind.h"
#include "uninstaller/win32/grey_dialogs.h"
#include "uninstaller/win32/win32_user_interface.h"

#include <windows.h>

#include <string>

namespace tessaro::uninstal::win32 {

// Runs the dialog without a parent window until it closes.
void RunUninstallDialog(HINSTANCE instance, Platform& platform, Win32UserInterface& ui,
                        const StartupState& startup, const EditorSettingsStore& settings,
                        const std::string& commandLine, const GreyDialogs& colours);

}  // namespace tessaro::uninstal::win32
