// What this layer gives a front end, as one object: the datum shift through
// PROJ and the exchange-format exporter through GDAL. A program that should
// not pay for loading PROJ and GDAL on every start reaches them through this
// object in a module it loads when a run first needs them; the tests and the
// workbench link the same object in.
#pragma once

#include "core/grid_datum_shift.h"
#include "core/prompter.h"
#include "core/sheet_coefficients.h"
#include "data/results/export_format.h"

#include <memory>
#include <string>

namespace tessaro::geo {

class GeoServices {
public:
    // A datum shift for one thread, or null with PROJ's reason in `error`.
    virtual std::unique_ptr<GridDatumShift> OpenDatumShift(std::string& error) const = 0;
    // The exchange-format exporter; `sheets` (may be null) and `prompter` as
    // for MakeExchangeExporter.
    virtual std::unique_ptr<PointExporter> MakeExporter(SheetCoefficientSource* sheets, Prompter& prompter) const = 0;

protected:
    ~GeoServices() = default;
};

// The services of this layer, linked into the program.
const GeoServices& LinkedGeoServices();

// The one symbol the loadable module exports: a function taking nothing and
// returning the module's `const GeoServices*`. The number changes whenever
// GeoServices does, so that a module of another build is refused at load.
inline constexpr char kGeoModuleEntry[] = "tessaro_geo_services_1";
using GeoModuleEntry = const GeoServices* (*)();

}  // namespace tessaro::geo
