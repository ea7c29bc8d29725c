/*
 * One constant table answers the lookups by enum value, command-line option and extension, and
 * supplies the dialog filter, so a row added there reaches them all. The program's own result
 * format has no row: FindExchangeFormat gives null for it, and ExportFormatOfPath falls back to
 * it. Export drives a point stream from Begin to Finish.
 */
#include "data/results/export_format.h"

#include "core/system_kind.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tessaro {

namespace {

// The array size must match the rows: a missing row would leave null texts that the lookups then
// read.
constexpr std::array<ExchangeFormat, 5> kFormats{{
    {ExportFormat::GeoJson, "geojson", "GeoJSON", "geojson", true},
    {ExportFormat::Kml, "kml", "KML", "kml", true},
    {ExportFormat::Dxf, "dxf", "DXF", "dxf", false},
    {ExportFormat::GeoPackage, "gpkg", "GeoPackage", "gpkg", false},
    {ExportFormat::Csv, "csv", "CSV", "csv", false},
}};

}  // namespace

std::span<const ExchangeFormat> ExchangeFormats() { return kFormats; }

const ExchangeFormat* FindExchangeFormat(ExportFormat format) {
    const auto it = std::find_if(kFormats.begin(), kFormats.end(), [&](const auto& f) { return f.format == format; });
    return it == kFormats.end() ? nullptr : &*it;
}

std::optional<ExportFormat> ExportFormatByOption(std::string_view option) {
    for (const ExchangeFormat& f : kFormats) {
        if (option == f.option) return f.format;
    }
    return std::nullopt;
}

ExportFormat ExportFormatOfPath(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    // extension() keeps the dot, so "points" gives "" and "points." gives "."; both mean the
    // result file.
    if (ext.size() < 2) return ExportFormat::Result;
    ext.erase(0, 1);
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const ExchangeFormat& f : kFormats) {
        if (ext == f.extension) return f.format;
    }
    return ExportFormat::Result;
}

std::string ExchangeFormatsFilter() {
    std::string filter;
    for (const ExchangeFormat& f : kFormats) {
        if (!filter.empty()) filter += '|';
        filter += std::string(f.label) + " (*." + f.extension + ")|*." + f.extension;
    }
    return filter;
}

bool ReachesWgs84(const SystType& finalSet, const std::optional<SystType>& sheet) {
    if (finalSet.Kind == skEgsa || finalSet.Kind == skWgs84 || IsHeposKind(finalSet.Kind)) return true;
    const bool fromKind = finalSet.Kind == skUTM || finalSet.Kind == skBessel || finalSet.Kind == skHatt;
    // A sheet with code 0 does not count as a way to the grid.
    return fromKind && sheet && sheet->Kind == skEgsa && sheet->Kod != 0;
}

std::size_t PointExporter::Export(const std::filesystem::path& path, ExportFormat format, const SystType& finalSet,
                                  const std::optional<SystType>& sheet, const std::vector<ExportPoint>& points) {
    const std::unique_ptr<PointExportStream> stream = Begin(path, format, finalSet, sheet);
    for (const ExportPoint& p : points) stream->Add(p);
    // Finish comes before LeftOut, whose count is known only then. If Add or Finish throws, the
    // stream is destroyed unfinished.
    stream->Finish();
    return stream->LeftOut();
}

}  // namespace tessaro
