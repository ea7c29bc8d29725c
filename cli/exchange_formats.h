// The exchange formats of `convert INPUT --format`: present where the build
// has GDAL and PROJ (Linux), absent from the Windows build.
#pragma once

#include "core/prompter.h"
#include "core/sheet_coefficients.h"
#include "data/results/export_format.h"

#include <memory>

namespace tessaro::cli {

// The exporter of this build; null when the build has no exchange formats.
std::unique_ptr<PointExporter> MakeExchangeExporter(SheetCoefficientSource* sheets, Prompter& prompter);

// The part of --help about --format and --sheet, saying what this build has.
const char* ExchangeFormatsHelp();

}  // namespace tessaro::cli
