// The list built into the programs (library tessaro_doubtful_sheets): the
// text is made at build time by the table audit from the shipped table.
#include "data/table/doubtful_sheets.h"

#include "data/table/doubtful_sheets_text.h"

namespace tessaro {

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
