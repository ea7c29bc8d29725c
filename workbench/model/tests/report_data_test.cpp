/*
 * Checks what a printed report gets from the workbench: the template file, the values of the
 * functions it calls by name, the rows it walks through and the name and folder proposed for
 * saving. The ReportData is built once, and the tests change the workbench afterwards and ask
 * again, so its answers have to follow the current state. Row-dependent answers also hang on its
 * cursor, which First, Next and Prior move.
 */
#include "model_fixture.h"

#include "workbench/model/report_data.h"

namespace tessaro::model_test {
namespace {

class ReportDataTest : public WorkbenchTest {
protected:
    ReportData report{wb};
};

TEST_F(ReportDataTest, TheTemplateFollowsTheGridShapeAndTheNames) {
    struct Case {
        int s, t;
        bool intermediate, names;
        const char* label;
        const char* name;
    };
    // The first digit turns to 1 for points with names or a Lidra2 label: rows one and two differ
    // in the label alone and give 03 and 13. The second digit follows the systems and the check
    // box: UTM to Hatt gives 3 without the intermediate systems and 2 with them.
    const Case cases[] = {
        {skUTM, skHatt, false, false, "Πληκτρολόγηση", "Rep_03.frf"},
        {skUTM, skHatt, false, false, "Αρχείο Lidra2: a.txt", "Rep_13.frf"},
        {skUTM, skHatt, true, true, "Αρχείο a.txt", "Rep_12.frf"},
        {skNone, skNone, true, false, "", "Rep_01.frf"},
        {skNone, skNone, true, true, "", "Rep_11.frf"},
        {skUTM, skEgsa, true, false, "", "Rep_01.frf"},
    };
    wb.Session().SetProgramFolder("/opt/tessaro");
    for (const Case& c : cases) {
        SetSystems(c.s, 0, c.t);
        wb.Session().SetCheckBox1(c.intermediate);
        wb.SetImportHasNames(c.names);
        wb.SetLabel4(c.label);
        wb.BuildHeadings(ini(), fin());
        EXPECT_EQ(report.TemplateName(), c.name) << c.s << "->" << c.t << " " << c.label;
    }
    // The workbench still holds the last case of the loop, hence Rep_01.
    EXPECT_EQ(report.TemplatePath(), "/opt/tessaro/Reports/Rep_01.frf");
}

TEST_F(ReportDataTest, FunctionsAfterUtmToGrid) {
    // Two rows, of which the first alone gets coordinates, so row 2 later shows what an
    // unconverted point prints.
    wb.SetSp1(2);  // numbers the rows
    SetSystems(skUTM, 3, skEgsa);
    SheetTarget();
    Type(1, "200000", "500000");
    wb.Convert();
    ASSERT_EQ(hg().GroupCount(), 4);
    wb.Session().SetEditTitlos("Οικόπεδο 12");

    EXPECT_EQ(report.GENTITL(), "Οικόπεδο 12");
    EXPECT_EQ(report.SYSNAME(1), "UTM");
    // Groups count from 1 and the argument is cut, not rounded: 2.9 means group 2. Numbers outside
    // 1 to 4 give an empty text.
    EXPECT_EQ(report.SYSNAME(2.9L), "BESSEL") << "the whole part of the argument";
    EXPECT_EQ(report.SYSNAME(4), "EΓΣA");
    EXPECT_EQ(report.SYSNAME(5), "");
    EXPECT_EQ(report.SYSNAME(0), "");
    EXPECT_EQ(report.BASCOR(1), "\r(λο=3.000)");
    EXPECT_EQ(report.BASCOR(4), "\r(Αθήναι[7] )");
    EXPECT_EQ(report.BASCOR(-1), "");
    EXPECT_EQ(report.COOR(1, 2), "NORTH");
    EXPECT_EQ(report.COOR(2, 1), "φ");
    EXPECT_EQ(report.COOR(1, 3), "");
    EXPECT_EQ(report.COOR(5, 1), "");

    // MY_FUNC takes a column and reads it in the cursor's row. Four groups make nine columns, so 8
    // is the last one and 9 gives nothing.
    report.First();
    EXPECT_EQ(report.MY_FUNC(0), "1");
    EXPECT_EQ(report.MY_FUNC(1), "200000");
    EXPECT_EQ(report.MY_FUNC(7), hg().Cell(7, 1));
    EXPECT_NE(report.MY_FUNC(8), "");
    EXPECT_EQ(report.MY_FUNC(9), "") << "not below the column count";
    EXPECT_EQ(report.MY_FUNC(-1), "");
    report.Next();
    EXPECT_EQ(report.MY_FUNC(0), "2");
    EXPECT_EQ(report.MY_FUNC(8), "") << "the row was not converted";
    hg().SetCell(0, 1, "");
    report.First();
    EXPECT_EQ(report.MY_FUNC(0), "1") << "a point without a name is printed numbered";

    // Names are matched with their case, and an unknown one returns false without touching the
    // result.
    std::string result = "untouched";
    EXPECT_FALSE(report.Call("sysname", {2}, result));
    EXPECT_EQ(result, "untouched");
    EXPECT_TRUE(report.Call("SYSNAME", {2}, result));
    EXPECT_EQ(result, "BESSEL");
    EXPECT_TRUE(report.Call("COOR", {1, 1}, result));
    EXPECT_EQ(result, "EAST");
    EXPECT_TRUE(report.Call("GENTITL", {}, result));
    EXPECT_EQ(result, "Οικόπεδο 12");
}

TEST_F(ReportDataTest, TheDataSourceGivesEveryDataRowEmptyOnesIncluded) {
    Type(1, "1", "2");
    int records = 0;
    for (report.First(); !report.EndReached(); report.Next()) ++records;
    EXPECT_EQ(records, 4);
    // The loop leaves the cursor one past the last of the four rows, so a single step back lands
    // on row 4.
    report.Prior();
    EXPECT_EQ(report.ReportRow(), 4);
}

// Saving a printout proposes a name the user would give it: the job's own
// title, else the point file's name, in the folder files last went to.
TEST_F(ReportDataTest, SavingAPrintoutProposesTheJobsNameAndFolder) {
    struct Case {
        const char* title;
        const char* label;
        const char* name;
    };
    // A title that is neither empty nor the default wins over the file. Otherwise the name comes
    // from the label, without its last extension: "job.v2.TXT" gives "job.v2". If the label names
    // no file, the title is returned as it stands, default or empty.
    const Case cases[] = {
        {kDefaultPrintTitle, "Αρχείο Lidra2: Οικόπεδο 12.txt", "Οικόπεδο 12"},
        {kDefaultPrintTitle, "Αρχείο job.v2.TXT", "job.v2"},
        {"Αναδασμός Κρύας Βρύσης", "Αρχείο job.txt", "Αναδασμός Κρύας Βρύσης"},
        {"", "Αρχείο job.txt", "job"},
        {kDefaultPrintTitle, "Πληκτρολόγηση", kDefaultPrintTitle},
        {"", "Τροπ/ση στο Αρχείο", ""},
    };
    ReportData data(wb);
    for (const Case& c : cases) {
        wb.Session().SetEditTitlos(c.title);
        wb.SetLabel4(c.label);
        EXPECT_EQ(data.SaveName(), c.name) << c.title << " / " << c.label;
    }

    // Empty until a path is known; the load folder then serves until a save folder is set.
    EXPECT_EQ(data.SaveFolder(), "");
    wb.Session().SetLastLoadPath("/home/m/jobs/");
    EXPECT_EQ(data.SaveFolder(), "/home/m/jobs/");
    wb.Session().SetLastSavePath("/home/m/out/");
    EXPECT_EQ(data.SaveFolder(), "/home/m/out/") << "the last export wins";
}

}  // namespace
}  // namespace tessaro::model_test
