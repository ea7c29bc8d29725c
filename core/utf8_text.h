// Code points of UTF-8 text: one "character" of the program's texts is one
// code point. Bytes that do not form valid UTF-8 count one each.
#pragma once

#include <string_view>
#include <vector>

namespace tessaro {

std::vector<std::string_view> CodePoints(std::string_view text);

// Number of code points in `text`.
std::size_t CodePointCount(std::string_view text);

}  // namespace tessaro
