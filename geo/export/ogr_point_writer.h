// Points written through GDAL's vector library (OGR) in the exchange formats:
// GeoJSON (RFC 7946, WGS84 longitude/latitude), KML (placemarks named after
// the points), DXF (a POINT and a TEXT with the name per point), GeoPackage
// and CSV (a heading row). Each feature keeps the point's name, its final
// coordinates and its height.
#pragma once

#include "core/syst_type.h"
#include "data/results/export_format.h"

#include <filesystem>
#include <vector>

namespace tessaro::geo {

struct ExchangeFile {
    ExportFormat format = ExportFormat::Csv;
    SystType system;  // kind and parameters of the points' coordinates
    std::vector<ExportPoint> points;
    // WGS84 latitude and longitude of each point (degrees); the formats that
    // need them take their geometry from here.
    std::vector<real> lat, lon;
};

// Writes `file` to `path` under a temporary name in the same folder and
// renames it over `path` when GDAL has closed it without error: a failure
// leaves no new file and an older file as it was. Throws FileError.
void WriteExchangeFile(const std::filesystem::path& path, const ExchangeFile& file);

}  // namespace tessaro::geo
