// The heading text of a system with its parameters (grid headings, inverse
// check, result files, reports).
#pragma once

#include "core/real.h"
#include "core/syst_type.h"

#include <string>

namespace tessaro {

// With `withName`: name text, separator, parameter text; without: separator,
// parameter text. Kind 4 shows the sheet (area name and code) of `sheetSet`,
// the set the caption is for (the final set's sheet when the grid is the
// final system, the initial set's when it is the initial one). Uses the
// separators in force.
std::string SystCaption(int kind, const std::string& separator, bool withName, real fo, real lo,
                        const SystType& sheetSet);

}  // namespace tessaro
