// The grid <-> WGS84 datum shift of this build of tessaro-cli: PROJ's where
// the build has PROJ, none otherwise (the Windows converter).
#pragma once

#include "core/grid_datum_shift.h"

#include <memory>
#include <mutex>
#include <ostream>

namespace tessaro::cli {

// True when this build converts to and from WGS84 (known from the build
// alone: asking loads nothing).
bool BuildHasWgs84();

// The transformation used, for --help ("" without PROJ).
const char* Wgs84TransformationName();

// A datum shift for one thread, or null (after a message on `err` when the
// build has PROJ but PROJ could not set it up).
std::unique_ptr<GridDatumShift> OpenDatumShift(std::ostream& err);

// A datum shift opened when a point first needs one, for a job that only
// may meet WGS84 (a file whose system lines are not read yet): PROJ is set
// up only if one does. If it cannot be, that is said once on `err`, the
// points needing it have no result, and Failed tells. One thread at a time.
class DatumShiftOnDemand final : public GridDatumShift {
public:
    explicit DatumShiftOnDemand(std::ostream& err) : err_(err) {}

    bool GridToWgs84(real x, real y, real& lat, real& lon) const override;
    bool Wgs84ToGrid(real lat, real lon, real& x, real& y) const override;

    // True when a point needed the shift and it could not be opened.
    bool Failed() const { return failed_; }

private:
    const GridDatumShift* Shift() const;

    std::ostream& err_;
    mutable std::once_flag once_;
    mutable std::unique_ptr<GridDatumShift> shift_;
    mutable bool failed_ = false;
};

}  // namespace tessaro::cli
