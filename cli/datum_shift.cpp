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

std::unique_ptr<GridDatumShift> OpenDatumShift(std::ostream&) { return nullptr; }

#endif

const GridDatumShift* DatumShiftOnDemand::Shift() const {
    std::call_once(once_, [this] {
        shift_ = OpenDatumShift(err_);
        failed_ = shift_ == nullptr;
    });
    return shift_.get();
}

bool DatumShiftOnDemand::GridToWgs84(real x, real y, real& lat, real& lon) const {
    const GridDatumShift* shift = Shift();
    return shift != nullptr && shift->GridToWgs84(x, y, lat, lon);
}

bool DatumShiftOnDemand::Wgs84ToGrid(real lat, real lon, real& x, real& y) const {
    const GridDatumShift* shift = Shift();
    return shift != nullptr && shift->Wgs84ToGrid(lat, lon, x, y);
}

}  // namespace tessaro::cli
