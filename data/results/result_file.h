// The result file: the final coordinates, one line per point, in the layout
// the settings prescribe (separator, decimal and grouping characters,
// decimals, heights).
#pragma once

#include "core/real.h"
#include "core/syst_type.h"
#include "data/settings/settings.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tessaro {

// "$ Συντεταγμένες στο σύστημα " and the caption of the final system with
// its parameters. It starts with the default comment mark of point files,
// so a result file reads back as a point file.
std::string ResultHeading(const SystType& finalSet);

// A number of a result file: ExpNoDec decimals, grouped by ExpThous, ExpDec
// as decimal character.
std::string ExportNumber(real value, const SettingsType& settings);

// The text of a point's line after its name: X, Y and (with OutZ) the height,
// separated by ExpSep. Bessel coordinates are angle texts and the height is
// in the general number form.
std::string ResultFields(int kind, real x, real y, real height, const SettingsType& settings);

// The lines of the file, without line ends: the heading, then points
// 1..finalSet.Count, each "name ExpSep fields". A point without an entry in
// `heights` has the height 0.
std::vector<std::string> ResultFileLines(const SystType& finalSet, const std::function<std::string(int)>& nameOfPoint,
                                         const std::vector<real>& heights, const SettingsType& settings);

// Writes the lines in Windows-1253 with CR LF through a temporary file, so
// that a failure leaves no half-written file. Throws FileError.
void WriteResultFile(const std::filesystem::path& path, const std::vector<std::string>& lines);

std::string CannotWriteMessage(const std::filesystem::path& path, const std::string& reason);

}  // namespace tessaro
