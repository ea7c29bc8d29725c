#include "cli/datum_shift.h"

#if TESSARO_HAVE_PROJ
#include "geo/proj_grid_datum_shift.h"
#endif

namespace tessaro::cli {

#if TESSARO_HAVE_PROJ

bool BuildHasWgs84() { return true; }

const char* Wgs84TransformationName() { return geo::kDatumShiftName; }

std::unique_ptr<GridDatumShift> OpenDatumShift(std::ostream& err) {
    try {
        return std::make_unique<geo::ProjGridDatumShift>();
    } catch (const geo::DatumShiftError& e) {
        err << "tessaro-cli: WGS84: " << e.what() << "\n";
        return nullptr;
    }
}

#else

bool BuildHasWgs84() { return false; }

const char* Wgs84TransformationName() { return ""; }

std::unique_ptr<GridDatumShift> OpenDatumShift(std::ostream&) { return nullptr; }

#endif

}  // namespace tessaro::cli
