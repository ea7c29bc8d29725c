#include "geo/export/ogr_point_exporter.h"

#include "data/text/text_file.h"
#include "geo/export/ogr_point_writer.h"
#include "geo/proj_grid_datum_shift.h"
#include "geo/wgs84_points.h"

namespace tessaro::geo {

void OgrPointExporter::Export(const std::filesystem::path& path, ExportFormat format, const SystType& finalSet,
                              const std::optional<SystType>& sheet, const std::vector<ExportPoint>& points) {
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
            const std::string problem = ToWgs84(finalSet, sheet, sheets_, prompter_, shift, file.lat, file.lon);
            if (!problem.empty()) throw FileError(path, problem);
        } catch (const DatumShiftError& e) {
            throw FileError(path, e.what());
        }
    }
    WriteExchangeFile(path, file);
}

}  // namespace tessaro::geo
