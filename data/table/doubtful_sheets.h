// Sheets of the shipped table whose published coefficients disagree with the
// geometry they stand for. The figures are kept as published; the programs
// warn when such a sheet is used. The list is made at build time by the
// table audit (tessaro-table audit) from the shipped table, with the notes of
// shipped/doubtful-sheets.txt, and built into the programs: DoubtfulSheets()
// and the two lookups need the library tessaro_doubtful_sheets. Builds
// without the audit carry shipped/doubtful-sheets.txt as it stands.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

struct DoubtfulSheet {
    std::string area;     // the area name (periox) of the sheet
    std::string greek;    // what is odd, in Greek
    std::string english;  // the same in English
};

const std::vector<DoubtfulSheet>& DoubtfulSheets();

// The note on the sheet of area name `area`; nothing for a sound sheet.
std::optional<DoubtfulSheet> DoubtfulSheetNote(std::string_view area);

// The warning the programs show when such a sheet is chosen (Greek; a
// carriage return is a line break); nothing for a sound sheet.
std::optional<std::string> DoubtfulSheetWarning(std::string_view area);

// Parses the list: one "area|Greek|English" line per sheet, '#' lines and
// blank lines skipped.
std::vector<DoubtfulSheet> ParseDoubtfulSheets(std::string_view text);

}  // namespace tessaro
