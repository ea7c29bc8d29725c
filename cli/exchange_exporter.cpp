/*
 * Opens the exporter through the geo services where the build has GDAL, and otherwise refuses with
 * a message and null.
 */
#include "cli/exchange_formats.h"

#if TESSARO_HAVE_GDAL
#include "cli/geo_services.h"
#endif

namespace tessaro::cli {

#if TESSARO_HAVE_GDAL

bool HasExchangeFormats() { return true; }

// With --format, file conversion calls this twice: first with null sheets, to fail before any
// work, then with the coefficient table for the run itself.
std::unique_ptr<PointExporter> OpenExchangeExporter(SheetCoefficientSource* sheets, Prompter& prompter,
                                                    std::ostream& err) {
    const geo::GeoServices* services = GeoServicesFor(err);
    return services ? services->MakeExporter(sheets, prompter) : nullptr;
}

#else

bool HasExchangeFormats() { return false; }

std::unique_ptr<PointExporter> OpenExchangeExporter(SheetCoefficientSource*, Prompter&, std::ostream& err) {
    err << "tessaro-cli: this build has no exchange formats (they need GDAL and PROJ, which the Windows build "
           "leaves out)\n";
    return nullptr;
}

#endif

}  // namespace tessaro::cli
