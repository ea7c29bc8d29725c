// Text helpers for the uninstaller. Text is UTF-8 in memory; a "character"
// is one code point. Name comparisons fold ASCII case only, as the file
// system and registry of the machines this runs on compare names without
// regard to case.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessaro::uninstal {

// The longest path the platform's file and profile functions take: 259
// characters and the closing NUL fill its 260-character buffers.
inline constexpr std::size_t kMaxPathChars = 259;

std::size_t CharCount(std::string_view utf8);

// The first `count` characters of `utf8` (all of it when shorter).
std::string FirstChars(std::string_view utf8, std::size_t count);

bool FitsInPath(std::string_view path);

bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool LessIgnoringCase(std::string_view a, std::string_view b);
std::string AsciiLower(std::string_view text);

bool EndsWithBackslash(std::string_view text);

}  // namespace tessaro::uninstal
