// UTF-8 (the uninstaller's text in memory) to and from UTF-16 (the wide
// Windows API, and the step between UTF-8 and the system code page of the
// ANSI API). Done here rather than by the system, because the Windows 95
// family and Win32s know no UTF-8 code page.
#pragma once

#include <string>
#include <string_view>

namespace tessaro::uninstal {

// A byte sequence that is not UTF-8 becomes U+FFFD, one per bad byte.
std::u16string Utf16FromUtf8(std::string_view utf8);
// An unpaired surrogate becomes U+FFFD.
std::string Utf8FromUtf16(std::u16string_view utf16);

}  // namespace tessaro::uninstal
