// A coordinate system as written on the command line, in the words of a
// point file's system line: UTM 3, BESSEL, HATT 38 15 -0 30 (or HATT 38.25
// -0.5, or with seconds), EGSA <sheet code or area name>, WGS84, TM07 or
// HTRS07 [<sheet code or area name>].
#pragma once

#include "core/prompter.h"
#include "core/real.h"

#include <optional>
#include <string>
#include <vector>

namespace tessaro::cli {

struct SystemArgument {
    int kind = 0;
    real fo = 0;
    real lo = 0;
    std::string sheet;  // EGSA, WGS84: the sheet code or area name as written
};

// Upper-cases Latin and Greek letters and writes Greek capitals that look
// like Latin ones as Latin; "EGSA" and the Greek spellings become "EΓΣA".
std::string NormalizeSystemWord(const std::string& word);

// Parses the words of one system. On failure returns nothing and sets
// `error` (a number that does not read also shows its own message through
// `prompter`). `gridSheetOptional` lets EGSA stand without a sheet (the
// caller then refuses it where the chain needs the sheet's polynomial).
std::optional<SystemArgument> ParseSystemArgument(const std::vector<std::string>& words,
                                                  Prompter& prompter, std::string& error,
                                                  bool gridSheetOptional = false);

// The refusal of a system without a sheet on a chain that passes a sheet's
// polynomial (EGSA, WGS84, TM07, HTRS07 to or from UTM, BESSEL, HATT), or
// "" when the pair is served.
std::string SheetlessRefusal(const SystemArgument& from, const SystemArgument& to);

}  // namespace tessaro::cli
