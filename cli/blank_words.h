// The words of a line of standard input or of an option: runs of bytes
// between blanks.
#pragma once

#include <string_view>
#include <vector>

namespace tessaro::cli {

// The blanks between the words of a line: the characters the C locale
// counts as space.
inline bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The words of `line` between blanks, into `words` (cleared first).
void SplitBlanks(std::string_view line, std::vector<std::string_view>& words);

}  // namespace tessaro::cli
