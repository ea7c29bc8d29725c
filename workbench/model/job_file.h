// The job saved as a point file of the program's own format: the system
// lines, then one line per point of the grid (name when the settings read
// names, X, Y, height when the job has heights), so that opening the file
// gives the same grid again.
#pragma once

#include "core/real.h"
#include "data/settings/settings.h"
#include "workbench/model/workbench.h"

#include <string>
#include <vector>

namespace tessaro {

// The lines of the job file, without line ends. Rows without both
// coordinates are left out. A coordinate text that does not read shows its
// message and throws ConversionFailure: such a file would not open again.
std::vector<std::string> JobFileLines(Workbench& workbench, const SettingsType& settings,
                                      const std::vector<real>& heights);

// The text of a number with every digit an 80-bit value holds, shortest first.
std::string ExactNumberText(real value);

}  // namespace tessaro
