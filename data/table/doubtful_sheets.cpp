/*
 * Cuts a text into lines and turns those with at least two bars into records, passing over
 * malformed lines without an error.
 */
#include "data/table/doubtful_sheets.h"

namespace tessaro {

std::vector<DoubtfulSheet> ParseDoubtfulSheets(std::string_view text) {
    std::vector<DoubtfulSheet> out;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline is still read; the rest then becomes empty and ends the
        // loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == '#') continue;
        const auto bar1 = line.find('|');
        // A missing first bar counts as a missing second one, so one test covers both. Bars after
        // the second stay in the last field.
        const auto bar2 = bar1 == std::string_view::npos ? bar1 : line.find('|', bar1 + 1);
        if (bar2 == std::string_view::npos) continue;
        out.push_back({std::string(line.substr(0, bar1)), std::string(line.substr(bar1 + 1, bar2 - bar1 - 1)),
                       std::string(line.substr(bar2 + 1))});
    }
    return out;
}

}  // namespace tessaro
