#include "uninstaller/win32/system_text.h"

#include "uninstaller/utf16.h"

#include <algorithm>

namespace tessaro::uninstal::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "the Windows API's wide characters are UTF-16");

#ifdef UNICODE

SysString ToSystem(std::string_view utf8) {
    const std::u16string units = Utf16FromUtf8(utf8);
    return SysString(units.begin(), units.end());
}

std::string FromSystem(SysView text) {
    return Utf8FromUtf16(std::u16string(text.begin(), text.end()));
}

#else

namespace {

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80u; });
}

}  // namespace

// Through UTF-16 to the system code page and back. ASCII, which is all the
// program's own texts and most paths, is the same in every code page the
// system can have and is passed through without asking it.
SysString ToSystem(std::string_view utf8) {
    if (IsAscii(utf8)) return SysString(utf8);
    const std::u16string units = Utf16FromUtf8(utf8);
    const auto* wide = reinterpret_cast<const wchar_t*>(units.data());
    const int count = static_cast<int>(units.size());
    // A character the code page lacks becomes the system's default character
    // ('?'), so such a name finds nothing rather than something else.
    const int n = WideCharToMultiByte(CP_ACP, 0, wide, count, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return {};
    SysString out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide, count, out.data(), n, nullptr, nullptr);
    return out;
}

std::string FromSystem(SysView text) {
    if (IsAscii(text)) return std::string(text);
    const int count = static_cast<int>(text.size());
    const int n = MultiByteToWideChar(CP_ACP, 0, text.data(), count, nullptr, 0);
    if (n <= 0) return {};
    std::u16string units(static_cast<std::size_t>(n), u'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), count, reinterpret_cast<wchar_t*>(units.data()), n);
    return Utf8FromUtf16(units);
}

#endif

}  // namespace tessaro::uninstal::win32
