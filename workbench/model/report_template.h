// Which report template prints the point grid: by whether the points carry
// names and by the grid's shape.
#pragma once

#include <string>

namespace tessaro {

// The points carry names (column 0 is not renumbered) when the source label
// names the sibling program's format or the names setting was on at import.
bool PointsAreNamed(const std::string& sourceLabel, bool importHasNames);

// "Rep_03.frf", "Rep_02.frf", "Rep_01.frf" for 5, 7 or any other number of
// grid columns; "Rep_13.frf", "Rep_12.frf", "Rep_11.frf" for named points.
std::string ReportTemplateName(bool named, int columnCount);

// Where the template lies: the program folder, "Reports", the name.
std::string ReportTemplatePath(const std::string& programFolder, const std::string& templateName);

}  // namespace tessaro
