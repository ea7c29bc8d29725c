/*
 * Builds without GDAL get null here, so callers must check the result.
 */
#include "geo/exchange.h"

namespace tessaro {

std::unique_ptr<PointExporter> MakeExchangeExporter(SheetCoefficientSource*, Prompter&) { return nullptr; }

}  // namespace tessaro
