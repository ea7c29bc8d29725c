// The texts of the grid's number columns, made quickly for a large job.
#pragma once

#include "core/real.h"

#include <string>

namespace tessaro {

// The texts FormatF10_3 ("%10.3f ") and FormatN10_3 ("%10.3n ", grouped)
// give, with fewer steps between the digits and the cell: a million points
// are written several columns at a time.
std::string CellF10_3(real value);
std::string CellN10_3(real value);

}  // namespace tessaro
