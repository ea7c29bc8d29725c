// printf-style formatting of the numbered texts. Only %s occurs in them, so
// only %s (and %% for a literal percent) is expanded; anything else after a
// '%' is copied as it stands. Arguments are never read as formats, so a path
// holding '%' comes out unchanged.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessaro::uninstal {

// A %s without a matching argument expands to nothing. The result is cut to
// kMaxFormattedChars characters.
std::string FormatMessageText(std::string_view format, const std::vector<std::string>& args);

}  // namespace tessaro::uninstal
