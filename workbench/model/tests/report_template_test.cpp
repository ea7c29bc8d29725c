/*
 * Checks which report template file name follows from the named flag and the column count, when
 * points count as named, and how the template path is put together.
 */
#include "workbench/model/report_template.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

TEST(ModelReportTemplate, ChosenByNamesAndColumnCount) {
    struct Case {
        bool named;
        int columns;
        const char* name;
    };
    // In both rows 3 columns expects the same file as 9, so the widest layout also serves a count
    // outside 5, 7 and 9.
    const Case cases[] = {
        {false, 5, "Rep_03.frf"}, {false, 7, "Rep_02.frf"}, {false, 9, "Rep_01.frf"}, {false, 3, "Rep_01.frf"},
        {true, 5, "Rep_13.frf"},  {true, 7, "Rep_12.frf"},  {true, 9, "Rep_11.frf"},  {true, 3, "Rep_11.frf"},
    };
    for (const Case& c : cases) EXPECT_EQ(ReportTemplateName(c.named, c.columns), c.name) << c.columns;
}

TEST(ModelReportTemplate, NamesTestIsTheSiblingLabelOrTheNamesSetting) {
    EXPECT_FALSE(PointsAreNamed("Πληκτρολόγηση", false));
    EXPECT_FALSE(PointsAreNamed("", false));
    EXPECT_TRUE(PointsAreNamed("Αρχείο Lidra2: points.txt", false));
    EXPECT_TRUE(PointsAreNamed("Αρχείο points.txt", true));
    EXPECT_EQ(ReportTemplatePath("/opt/tessaro", "Rep_03.frf"), "/opt/tessaro/Reports/Rep_03.frf");
}

}  // namespace
}  // namespace tessaro
