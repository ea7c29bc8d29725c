/*
 * Hands out the GDAL-backed exporter, which keeps both arguments, so they must outlive it.
 */
#include "geo/exchange.h"

#include "geo/export/ogr_point_exporter.h"

namespace tessaro {

std::unique_ptr<PointExporter> MakeExchangeExporter(SheetCoefficientSource* sheets, Prompter& prompter) {
    return std::make_unique<geo::OgrPointExporter>(sheets, prompter);
}

}  // namespace tessaro
