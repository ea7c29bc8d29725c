/*
 * Builds the file name and path of a report template from the points' naming and the grid's column
 * count.
 */
#include "workbench/model/report_template.h"

namespace tessaro {

bool PointsAreNamed(const std::string& sourceLabel, bool importHasNames) {
    // The word may stand anywhere in the label, in exactly this case.
    return sourceLabel.find("Lidra2") != std::string::npos || importHasNames;
}

std::string ReportTemplateName(bool named, int columnCount) {
    const char* digit = columnCount == 5 ? "3" : columnCount == 7 ? "2" : "1";
    return std::string(named ? "Rep_1" : "Rep_0") + digit + ".frf";
}

std::string ReportTemplatePath(const std::string& programFolder, const std::string& templateName) {
    return programFolder + "/Reports/" + templateName;
}

}  // namespace tessaro
