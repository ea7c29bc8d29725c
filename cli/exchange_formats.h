// The exchange formats of `convert INPUT --format`: present where the build
// has GDAL and PROJ (Linux), absent from the Windows build.
#pragma once

#include "core/prompter.h"
#include "core/sheet_coefficients.h"
#include "data/results/export_format.h"

#include <memory>
#include <ostream>

namespace tessaro::cli {

// Known from the build alone: asking loads nothing.
bool HasExchangeFormats();

// The part of --help about --format and --sheet, saying what this build has.
const char* ExchangeFormatsHelp();

// The exporter, or null after a message on `err` (the build has none, or
// GDAL cannot be reached). `sheets` (may be null) and `prompter` as for
// MakeExchangeExporter.
std::unique_ptr<PointExporter> OpenExchangeExporter(SheetCoefficientSource* sheets, Prompter& prompter,
                                                    std::ostream& err);

}  // namespace tessaro::cli
