/*
 * Cuts a line in one forward scan into views of the caller's own bytes, which must outlive them.
 */
#include "cli/blank_words.h"

namespace tessaro::cli {

void SplitBlanks(std::string_view line, std::vector<std::string_view>& words) {
    words.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        // False only when blanks end the line: "a " gives one word.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
}

}  // namespace tessaro::cli
