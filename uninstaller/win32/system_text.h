// Text at the Windows API. The uninstaller keeps its text in UTF-8; the API
// takes it in the character form this build was made for: UTF-16 in the
// wide build (UNICODE defined), the system code page in the ANSI build,
// whose functions are the ones Win32s and the Windows 95 family implement.
// The generic API names (RegOpenKeyEx, MessageBox, ...) pick the matching
// form, so the platform layer is written once for both.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace tessaro::uninstal::win32 {

using SysString = std::basic_string<TCHAR>;
using SysView = std::basic_string_view<TCHAR>;

SysString ToSystem(std::string_view utf8);
std::string FromSystem(SysView text);

}  // namespace tessaro::uninstal::win32
