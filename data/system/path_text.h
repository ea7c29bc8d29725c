// File names as the program holds them: UTF-8 text in memory, converted to
// the system's form (UTF-16 on Windows) only inside std::filesystem::path.
// std::filesystem's own narrow conversions go through the code page on
// Windows and lose Greek, so names never pass through them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tessaro {

std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string PathText(const std::filesystem::path& path);

}  // namespace tessaro
