#include "data/table/doubtful_sheets.h"

#include "data/table/doubtful_sheets_text.h"

namespace tessaro {

std::vector<DoubtfulSheet> ParseDoubtfulSheets(std::string_view text) {
    std::vector<DoubtfulSheet> out;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == '#') continue;
        const auto bar1 = line.find('|');
        const auto bar2 = bar1 == std::string_view::npos ? bar1 : line.find('|', bar1 + 1);
        if (bar2 == std::string_view::npos) continue;
        out.push_back({std::string(line.substr(0, bar1)), std::string(line.substr(bar1 + 1, bar2 - bar1 - 1)),
                       std::string(line.substr(bar2 + 1))});
    }
    return out;
}

const std::vector<DoubtfulSheet>& DoubtfulSheets() {
    static const std::vector<DoubtfulSheet> sheets = ParseDoubtfulSheets(kDoubtfulSheetsText);
    return sheets;
}

std::optional<DoubtfulSheet> DoubtfulSheetNote(std::string_view area) {
    for (const auto& s : DoubtfulSheets())
        if (s.area == area) return s;
    return std::nullopt;
}

std::optional<std::string> DoubtfulSheetWarning(std::string_view area) {
    const auto note = DoubtfulSheetNote(area);
    if (!note) return std::nullopt;
    return "Οι δημοσιευμένοι συντελεστές του φύλλου χάρτου \"" + note->area +
           "\" δεν συμφωνούν με τη γεωμετρία του:\r" + note->greek;
}

}  // namespace tessaro
