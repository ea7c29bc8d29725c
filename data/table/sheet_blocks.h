// The 30' x 30' blocks of the 1:50 000 series. Each sheet's Hatt origin is
// the centre of one block (latitudes and longitudes from Athens at 15' and
// 45'), and up to six sheets share an origin. The table holds no sheet
// outlines, so a point's block is as close as the table can place it.
#pragma once

#include "core/real.h"
#include "data/table/coef_table.h"

#include <optional>
#include <vector>

namespace tessaro {

// A sheet origin in whole minutes of arc: latitude, and longitude from the
// Athens meridian (negative west).
struct SheetOrigin {
    int latMinutes = 0;
    int lonMinutes = 0;

    real Fo() const { return static_cast<real>(latMinutes) / 60; }
    real Lo() const { return static_cast<real>(lonMinutes) / 60; }
    bool operator==(const SheetOrigin&) const = default;
};

// The origin of a row from its `f` ("38o 15") and `l` ("-1o 30") texts;
// nothing when they are not in that form.
std::optional<SheetOrigin> RowOrigin(const CoefRow& row);

// The centre of the block holding the Bessel point phi, lambda (degrees,
// lambda east of Greenwich). A point on a block edge belongs to the block
// north or east of it. Nothing for a coordinate that is not finite.
std::optional<SheetOrigin> BlockOfPoint(real phi, real lambda);

// The rows whose origin is `origin`, in sheet code order.
std::vector<const CoefRow*> SheetsOfBlock(const CoefTable& table, SheetOrigin origin);

// "38o 15΄ / -1o 30΄": the origin as the sheet lists and the CLI show it.
std::string OriginText(SheetOrigin origin);

}  // namespace tessaro
