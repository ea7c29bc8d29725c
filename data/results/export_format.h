// The file formats the points of the final system go out in: the program's
// own result file, and the exchange formats other programs read (GIS, CAD,
// Google Earth), which are written through GDAL where a build has it.
#pragma once

#include "core/real.h"
#include "core/syst_type.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

enum class ExportFormat { Result, GeoJson, Kml, Dxf, GeoPackage, Csv };

struct ExchangeFormat {
    ExportFormat format;
    const char* option;     // as the command line names it: "geojson"
    const char* label;      // as a file dialog shows it: "GeoJSON"
    const char* extension;  // without the dot, lower case: "geojson"
    bool needsWgs84;        // coordinates in WGS84 longitude/latitude
};

// The exchange formats, in the order the file dialog offers them.
std::span<const ExchangeFormat> ExchangeFormats();

const ExchangeFormat* FindExchangeFormat(ExportFormat format);
std::optional<ExportFormat> ExportFormatByOption(std::string_view option);

// The exchange format whose extension the file name has (any case); the
// result file for every other name.
ExportFormat ExportFormatOfPath(const std::filesystem::path& path);

// "GeoJSON (*.geojson)|*.geojson|KML (*.kml)|*.kml|..." for a file dialog.
std::string ExchangeFormatsFilter();

// One point as it leaves the program: its name (or number), its
// coordinates in the final system and its height.
struct ExportPoint {
    std::string name;
    real x = 0;
    real y = 0;
    real height = 0;
};

// Where WGS84 comes from for points in `finalSet`'s system: the grid itself,
// or the grid of a map sheet (`sheet`: kind grid, with the sheet's origin and
// code) that the points are carried to first. Until WGS84 is a system of the
// chain this is the only way there.
bool ReachesWgs84(const SystType& finalSet, const std::optional<SystType>& sheet);

// One export under way: the points are handed over as they convert and go
// into the file as they come, so that memory stays bounded however many
// there are. Destroyed without Finish (an error, a cancel), it leaves no new
// file and an older one as it was.
class PointExportStream {
public:
    virtual ~PointExportStream() = default;
    // Throws FileError (nothing will be written).
    virtual void Add(const ExportPoint& point) = 0;
    // Writes the rest and puts the file in place. Throws FileError (nothing
    // written).
    virtual void Finish() = 0;
    // How many points were left out for want of WGS84 coordinates (a format
    // that needs them), as a summary counts them; known after Finish.
    virtual std::size_t LeftOut() const { return 0; }
};

// Writes points in an exchange format; supplied by the layer that has GDAL,
// absent from builds without it.
class PointExporter {
public:
    virtual ~PointExporter() = default;
    // Starts writing points given in `finalSet`'s system to `path`: a file
    // there is replaced only when the stream finishes. `sheet` as for
    // ReachesWgs84. Throws FileError (nothing written).
    virtual std::unique_ptr<PointExportStream> Begin(const std::filesystem::path& path, ExportFormat format,
                                                     const SystType& finalSet, const std::optional<SystType>& sheet) = 0;
    // All of `points` at once; returns how many were left out (LeftOut).
    std::size_t Export(const std::filesystem::path& path, ExportFormat format, const SystType& finalSet,
                       const std::optional<SystType>& sheet, const std::vector<ExportPoint>& points);
};

}  // namespace tessaro
