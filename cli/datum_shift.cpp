/*
 * Provides the command line's grid to WGS84 shift, or the plain answer that there is none;
 * TESSARO_HAVE_PROJ picks one of two sets of the same three functions at build time.
 */
#include "cli/datum_shift.h"

#if TESSARO_HAVE_PROJ
#include "cli/geo_services.h"
#include "geo/proj_grid_datum_shift.h"

#include <string>
#endif

namespace tessaro::cli {

#if TESSARO_HAVE_PROJ

bool BuildHasWgs84() { return true; }

const char* Wgs84TransformationName() { return geo::kDatumShiftName; }

std::unique_ptr<GridDatumShift> OpenDatumShift(std::ostream& err) {
    const geo::GeoServices* services = GeoServicesFor(err);
    if (services == nullptr) return nullptr;
    std::string error;
    std::unique_ptr<GridDatumShift> shift = services->OpenDatumShift(error);
    if (!shift) err << "tessaro-cli: WGS84: " << error << "\n";
    return shift;
}

#else

bool BuildHasWgs84() { return false; }

const char* Wgs84TransformationName() { return ""; }

// Writes no message, unlike a failed opening with PROJ, so a caller that wants one must write it
// on null.
std::unique_ptr<GridDatumShift> OpenDatumShift(std::ostream&) { return nullptr; }

#endif

}  // namespace tessaro::cli
