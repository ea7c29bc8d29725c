/*
 * Answers for a build without exchange formats: the factory gives null and writes no message, and
 * the help says where to find them.
 */
#include "cli/exchange_formats.h"

namespace tessaro::cli {

std::unique_ptr<PointExporter> MakeExchangeExporter(SheetCoefficientSource*, Prompter&) { return nullptr; }

const char* ExchangeFormatsHelp() {
    return R"help(
Exchange formats (--format geojson|kml|dxf|gpkg|csv) and WGS84 are not in
this build: they need GDAL and PROJ, which the Windows build leaves out.
Use the Linux build for them; this one writes the program's own result file.
)help";
}

}  // namespace tessaro::cli
