// The exchange-format export of the front ends: WGS84 through the datum shift
// where the format needs it, then the file through OGR, point by point.
#pragma once

#include "core/prompter.h"
#include "core/sheet_coefficients.h"
#include "core/system_kind.h"
#include "data/results/export_format.h"

namespace tessaro::geo {

class OgrPointExporter final : public PointExporter {
public:
    // `sheets`: the coefficient table, for points that reach WGS84 through
    // the grid of a sheet (may be null); `prompter` hears the chain's
    // messages.
    OgrPointExporter(SheetCoefficientSource* sheets, Prompter& prompter) : sheets_(sheets), prompter_(prompter) {}

    std::unique_ptr<PointExportStream> Begin(const std::filesystem::path& path, ExportFormat format,
                                             const SystType& finalSet, const std::optional<SystType>& sheet) override;

private:
    SheetCoefficientSource* sheets_;
    Prompter& prompter_;
};

}  // namespace tessaro::geo
