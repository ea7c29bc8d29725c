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

// Writes `file` to `path` as the result file is written (OutputFile): GDAL
// makes the file under a short temporary name, which replaces a regular
// file (keeping its permission bits) when GDAL has closed it without error,
// or is copied into a special file (a FIFO, a device, a pipe). A failure or
// an interrupt leaves no new file and an older file as it was. Throws
// FileError.
void WriteExchangeFile(const std::filesystem::path& path, const ExchangeFile& file);

}  // namespace tessaro::geo
