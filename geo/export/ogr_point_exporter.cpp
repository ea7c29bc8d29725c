#include "geo/export/ogr_point_exporter.h"

#include "data/text/text_file.h"
#include "geo/export/ogr_point_writer.h"
#include "geo/proj_grid_datum_shift.h"
#include "geo/wgs84_points.h"

namespace tessaro::geo {

namespace {

// A point without WGS84 coordinates is left out, as the result file leaves
// out a point without a result, and said once with how many and the first.
// Returns how many.
std::size_t LeaveOutMissing(ExchangeFile& file, const std::vector<bool>& missing, Prompter& prompter,
                     const std::filesystem::path& path) {
    std::size_t kept = 0, left = 0;
    std::string first;
    for (std::size_t i = 0; i < file.points.size(); ++i) {
        if (missing[i]) {
            if (left++ == 0) first = file.points[i].name;
            continue;
        }
        if (kept != i) file.points[kept] = std::move(file.points[i]);
        file.lat[kept] = file.lat[i];
        file.lon[kept] = file.lon[i];
        ++kept;
    }
    if (left == 0) return 0;
    if (kept == 0) throw FileError(path, "no point has WGS84 coordinates");
    file.points.resize(kept);
    file.lat.resize(kept);
    file.lon.resize(kept);
    const bool one = left == 1;
    prompter.ShowMessage("Προσοχή: " + std::to_string(left) + (one ? " σημείο δεν έχει" : " σημεία δεν έχουν") +
                             " συντεταγμένες WGS84 και " + (one ? "παραλείφθηκε" : "παραλείφθηκαν") +
                             " από το αρχείο (το πρώτο: " + first + ").",
                         IconKind::Warning, ButtonSet::Ok);
    return left;
}

}  // namespace

void OgrPointExporter::Export(const std::filesystem::path& path, ExportFormat format, const SystType& finalSet,
                              const std::optional<SystType>& sheet, const std::vector<ExportPoint>& points) {
    leftOut_ = 0;
    const ExchangeFormat* info = FindExchangeFormat(format);
    if (info == nullptr) throw FileError(path, "not an exchange format");
    ExchangeFile file;
    file.format = format;
    file.system = finalSet;
    file.points = points;
    if (info->needsWgs84) {
        if (!ReachesWgs84(finalSet, sheet)) {
            throw FileError(path, std::string(info->label) + " needs WGS84 coordinates, and the final system " +
                                      SystName(finalSet.Kind) + " reaches them only through the grid of a map sheet");
        }
        for (const ExportPoint& p : points) {
            file.lat.push_back(p.x);
            file.lon.push_back(p.y);
        }
        try {
            const ProjGridDatumShift shift;
            std::vector<bool> missing;
            const std::string problem = ToWgs84(finalSet, sheet, sheets_, prompter_, shift, file.lat, file.lon, &missing);
            if (!problem.empty()) throw FileError(path, problem);
            leftOut_ = LeaveOutMissing(file, missing, prompter_, path);
        } catch (const DatumShiftError& e) {
            throw FileError(path, e.what());
        }
    }
    WriteExchangeFile(path, file);
}

}  // namespace tessaro::geo
