// The heading text of a system with its parameters (grid headings, inverse
// check, result files, reports).
#pragma once

#include "core/real.h"
#include "core/syst_type.h"

#include <string>

namespace tessaro {

// With `withName`: name text, separator, parameter text; without: separator,
// parameter text. Kind 4 always shows the sheet of `finalSet` (area name and
// code), whatever set the caption is for. Uses the separators in force.
std::string SystCaption(int kind, const std::string& separator, bool withName, real fo, real lo,
                        const SystType& finalSet);

}  // namespace tessaro
