/*
 * Binds the abstract services to PROJ and GDAL through one stateless object, handed out by
 * reference.
 */
#include "geo/geo_services.h"

#include "geo/export/ogr_point_exporter.h"
#include "geo/proj_grid_datum_shift.h"

namespace tessaro::geo {

namespace {

class ProjAndGdal final : public GeoServices {
public:
    // Only DatumShiftError becomes null with a reason; other exceptions, such as std::bad_alloc,
    // pass through. Success leaves `error` untouched, so test the pointer.
    std::unique_ptr<GridDatumShift> OpenDatumShift(std::string& error) const override {
        try {
            return std::make_unique<ProjGridDatumShift>();
        } catch (const DatumShiftError& e) {
            error = e.what();
            return nullptr;
        }
    }
    std::unique_ptr<PointExporter> MakeExporter(SheetCoefficientSource* sheets, Prompter& prompter) const override {
        return std::make_unique<OgrPointExporter>(sheets, prompter);
    }
};

}  // namespace

const GeoServices& LinkedGeoServices() {
    // Initialised once, on first call, even when threads race.
    static const ProjAndGdal services;
    return services;
}

}  // namespace tessaro::geo
