// The grid <-> WGS84 datum shift of this build of tessaro-cli: PROJ's where
// the build has PROJ, none otherwise (the Windows converter).
#pragma once

#include "core/grid_datum_shift.h"

#include <memory>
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

}  // namespace tessaro::cli
