// The exchange-format export of the front ends: WGS84 through the datum shift
// where the format needs it, then the file through OGR.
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

    void Export(const std::filesystem::path& path, ExportFormat format, const SystType& finalSet,
                const std::optional<SystType>& sheet, const std::vector<ExportPoint>& points) override;
    std::size_t LeftOut() const override { return leftOut_; }

private:
    SheetCoefficientSource* sheets_;
    Prompter& prompter_;
    std::size_t leftOut_ = 0;
};

}  // namespace tessaro::geo
