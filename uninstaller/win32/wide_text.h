// UTF-8 in memory, UTF-16 at the Windows API.
#pragma once

#include <string>
#include <string_view>

namespace tessaro::uninstal::win32 {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

}  // namespace tessaro::uninstal::win32
