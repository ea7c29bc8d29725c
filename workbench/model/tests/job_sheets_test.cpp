// The sheets the system dialog offers for the points of the job.
#include "model_fixture.h"

#include "core/angle_text.h"
#include "core/bessel_constants.h"
#include "workbench/model/coef_table_sheets.h"
#include "workbench/model/system_dialog.h"

namespace tessaro::model_test {
namespace {

using V = std::vector<std::string>;

// Sets only the code, the origin and the name; the other fields of the row keep their defaults.
CoefRow Row(std::int32_t kod, std::string f, std::string l, std::string periox) {
    CoefRow r;
    r.kod = kod;
    r.f = std::move(f);
    r.l = std::move(l);
    r.periox = std::move(periox);
    return r;
}

// Two sheets about 37 45' / -0 15', one about 38 15' / -0 15'.
class JobSheetsTest : public WorkbenchTest {
protected:
    // Code 212 goes in before 20, while the tests expect the sheet of 20 first, so the order
    // offered cannot simply be the order of the rows.
    JobSheetsTest() {
        table.AddRow(Row(212, "37o 45", "-0o 15", "Μέθανα"));
        table.AddRow(Row(20, "37o 45", "-0o 15", "Αθήναι-Πειραιεύς"));
        table.AddRow(Row(18, "38o 15", "-0o 15", "Αθήναι-Ελευσίς"));
        table.AddRow(Row(19, "37o 45", "+0o 15", "Αθήναι-Κοροπίον"));
    }
    // The origin in decimal degrees, 37o 45' and -0o 15', is the one that sheets 212 and 20 share.
    void HattJob() {
        ini().Kind = skHatt;
        ini().Fo = 37.75L;
        ini().Lo = -0.25L;
    }
    // Load must come first, because the suggestions are read with the systems held in the dialog.
    SystemDialogModel Opened() {
        SystemDialogModel dlg;
        dlg.Load(wb.Sets(), table.ComboPeriox());
        dlg.LoadSuggestions(wb, sheets);
        return dlg;
    }
    // Declared before sheetsOwner, which is built from it; members are built in the order they are
    // declared.
    CoefTable table;
    CoefTableSheets sheetsOwner{table, prompter};
    SheetLookup& sheets = sheetsOwner;
};

TEST_F(JobSheetsTest, PointsOfOneBlockOfferItsSheets) {
    HattJob();
    Type(1, "0", "0");
    Type(2, "-5000,5", "12000");
    const SystemDialogModel dlg = Opened();
    EXPECT_EQ(dlg.SuggestedSheets, (V{"Αθήναι-Πειραιεύς", "Μέθανα"}));
    EXPECT_EQ(dlg.SuggestionNote, "");
    EXPECT_TRUE(prompter.shown.empty());
}

// Rows 1 and 3 both fall in the block about 38o 15', rows 2 and 4 in one block each. That block
// therefore leads with two points, and the note counts three blocks.
TEST_F(JobSheetsTest, PointsOverSeveralBlocksSaySoAndPutTheFullestBlockFirst) {
    HattJob();
    Type(1, "0", "60000");  // 32' north of the origin
    Type(2, "1000", "0");
    Type(3, "100", "58000");
    Type(4, "40000", "0");  // 27' east: the block east of the Athens meridian
    const SystemDialogModel dlg = Opened();
    EXPECT_EQ(dlg.SuggestedSheets, (V{"Αθήναι-Ελευσίς", "Αθήναι-Πειραιεύς", "Μέθανα", "Αθήναι-Κοροπίον"}));
    EXPECT_EQ(dlg.SuggestionNote, "Τα σημεία απλώνονται σε 3 τετράγωνα φύλλων 30΄ × 30΄");
}

TEST_F(JobSheetsTest, BesselPointsAreReadAsTheGridShowsAngles) {
    ini().Kind = skBessel;
    // The latitude is 38o 06' and the longitude 12' west of Athens, inside the block about 38o 15'
    // / -0o 15'. The longitude is typed in full, with that of Athens included.
    Type(1, DegreesToDms(38.1L), DegreesToDms(bessel::kAthens - 0.2L));
    EXPECT_EQ(Opened().SuggestedSheets, (V{"Αθήναι-Ελευσίς"}));
}

TEST_F(JobSheetsTest, ThePointsEndAtTheFirstRowThatDoesNotReadAndNothingIsShown) {
    HattJob();
    Type(1, "0", "0");
    Type(2, "x12", "60000");
    // This row reads well and lies in the northern block, so reading past row 2 would show up as
    // an extra sheet.
    Type(3, "0", "60000");
    const SystType points = JobPoints(wb);
    EXPECT_EQ(points.Count, 1);
    EXPECT_EQ(Opened().SuggestedSheets, (V{"Αθήναι-Πειραιεύς", "Μέθανα"}));
    EXPECT_TRUE(prompter.shown.empty()) << prompter.Texts().front();
}

TEST_F(JobSheetsTest, NoSystemOrNoPointsOffersNothing) {
    Type(1, "0", "0");  // no initial system stored
    EXPECT_TRUE(Opened().SuggestedSheets.empty());
    HattJob();
    // Row 1 still has its second coordinate, but half a point counts as none.
    wb.HG().SetCell(1, 1, "");
    const SystemDialogModel dlg = Opened();
    EXPECT_TRUE(dlg.SuggestedSheets.empty());
    EXPECT_EQ(dlg.SuggestionNote, "");
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(JobSheetsTest, TheInitialSystemChangedInTheDialogReadsThePointsAgain) {
    HattJob();
    Type(1, "0", "0");
    SystemDialogModel dlg = Opened();
    ASSERT_EQ(dlg.SuggestedSheets, (V{"Αθήναι-Πειραιεύς", "Μέθανα"}));
    // The origin moved half a degree north in the boxes, not yet stored.
    dlg.Source.F1 = 38;
    // The only point sits at the origin, so it moves with it, from the block about 37o 45' to the
    // one about 38o 15'.
    dlg.Source.F2 = 15;
    dlg.SourceOriginEdited();
    dlg.LoadSuggestions(wb, sheets);
    EXPECT_EQ(dlg.SuggestedSheets, (V{"Αθήναι-Ελευσίς"}));
    EXPECT_EQ(ini().Fo, 37.75L);  // the stored system waits for OK
    // The empty entry: no system to read the points in.
    dlg.ChooseSourceList(kEmptySystemEntry);
    dlg.LoadSuggestions(wb, sheets);
    EXPECT_TRUE(dlg.SuggestedSheets.empty());
    EXPECT_TRUE(prompter.shown.empty());
}

}  // namespace
}  // namespace tessaro::model_test
