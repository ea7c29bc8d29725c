// Points written through GDAL's vector library (OGR) in the exchange formats:
// GeoJSON (RFC 7946, WGS84 longitude/latitude), KML (placemarks named after
// the points), DXF (a POINT and a TEXT with the name per point), GeoPackage
// and CSV (a heading row). Each feature keeps the point's name, its final
// coordinates and its height.
#pragma once

#include "core/syst_type.h"
#include "data/results/export_format.h"

#include <filesystem>
#include <memory>

namespace tessaro::geo {

// Writes points to `path` as the result file is written (OutputFile): GDAL
// makes the file under a short temporary name, which replaces a regular
// file (keeping its permission bits) on Commit, or is copied into a special
// file (a FIFO, a device, a pipe). The features go into the file as they
// come, within one transaction where the format has them (GeoPackage);
// destroyed without Commit (a failure, an interrupt, a cancel) it leaves no
// new file and an older file as it was. Every member throws FileError.
class ExchangeFileWriter {
public:
    // `system`: kind and parameters of the points' coordinates.
    ExchangeFileWriter(const std::filesystem::path& path, ExportFormat format, const SystType& system);
    ~ExchangeFileWriter();
    ExchangeFileWriter(const ExchangeFileWriter&) = delete;
    ExchangeFileWriter& operator=(const ExchangeFileWriter&) = delete;

    // One point; the formats in WGS84 take their geometry from `lat`, `lon`
    // (degrees), the others from the point's own coordinates.
    void Write(const ExportPoint& point, real lat = 0, real lon = 0);
    void Commit();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tessaro::geo
