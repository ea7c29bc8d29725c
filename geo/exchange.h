// The exchange formats of this build: written through GDAL where the build
// has GDAL and PROJ (Linux); the Windows builds have neither.
#pragma once

#include "core/prompter.h"
#include "core/sheet_coefficients.h"
#include "data/results/export_format.h"

#include <memory>

namespace tessaro {

// The exporter, or null in a build without the exchange formats. `sheets`
// (the coefficient table, may be null) serves points that reach WGS84
// through the grid of a sheet; `prompter` hears the chain's messages.
std::unique_ptr<PointExporter> MakeExchangeExporter(SheetCoefficientSource* sheets, Prompter& prompter);

}  // namespace tessaro
