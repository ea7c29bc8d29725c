/*
 * Converts names by way of char8_t strings, which std::filesystem reads and gives as UTF-8 on
 * every system.
 */
#include "data/system/path_text.h"

namespace tessaro {

std::filesystem::path PathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string PathText(const std::filesystem::path& path) {
    const std::u8string u8 = path.u8string();
    return std::string(u8.begin(), u8.end());
}

}  // namespace tessaro
