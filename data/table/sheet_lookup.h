// Finding a map sheet by code or area name for the final (grid) system.
#pragma once

#include "core/prompter.h"
#include "core/syst_type.h"
#include "data/table/coef_table.h"

#include <string_view>

namespace tessaro {

// A text that begins with '1'-'8', or with '0' and is longer than one
// character, is a sheet code; any other text an area name. Found: the sheet
// becomes the final set's (SelectSheet) and the result is true. Otherwise
// ReportNoSheet, the final set unchanged, false. A code text that is no
// 32-bit decimal integer ("12a") matches no sheet.
bool FindSheet(CoefTable& table, std::string_view text, SystType& finalSet, Prompter& prompter);

// The current row's origin, code and area name into the final set.
void SelectSheet(const CoefTable& table, SystType& finalSet, Prompter& prompter);

// The warning for a code or area name that is not in the table.
void ReportNoSheet(std::string_view text, Prompter& prompter);

}  // namespace tessaro
