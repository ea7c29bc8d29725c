// PROJ and GDAL as tessaro-cli reaches them: the layer's services, either
// linked in (the in-process tests) or loaded from a module beside the
// program the first time a run needs them (the program itself). Which one
// is chosen at link time: tessaro_cli_geo_linked or tessaro_cli_geo_module.
// Only builds with PROJ and GDAL (TESSARO_HAVE_PROJ) call it.
#pragma once

#include "geo/geo_services.h"

#include <ostream>

namespace tessaro::cli {

// The services, or null after a message on `err` saying why they cannot be
// had (for the module: its file and the loader's reason).
const geo::GeoServices* GeoServicesFor(std::ostream& err);

}  // namespace tessaro::cli
