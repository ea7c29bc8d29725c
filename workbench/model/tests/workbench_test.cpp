/*
 * Drives a workbench through its public commands and checks what each leaves in the grid, the job,
 * the session and the two coordinate systems. A typical test sets the point count and the pair of
 * systems, types rows, runs a command, then compares cells with worked values. Grid row 0 holds
 * titles and column 0 the number or name, so points start at row 1; each system group then takes
 * two columns. Messages are collected in the prompter, whose script supplies the answers in order,
 * so tests also prove how often the user is asked.
 */
#include "model_fixture.h"

#include "core/angle_text.h"
#include "core/service_region.h"

namespace tessaro::model_test {
namespace {

using V = std::vector<std::string>;
// U+0384 looks like an apostrophe but is a different character, so expected angle texts must be
// built with this one to compare equal.
const std::string kMin = "\u0384";  // the minutes mark

TEST_F(WorkbenchTest, StartsWithFourEmptyRowsHiddenAndAntisEnabled) {
    EXPECT_EQ(wb.Job().Sp1(), 4);
    // Four point rows plus the title row make five; five columns are the number column plus two
    // groups of two.
    EXPECT_EQ(hg().RowCount(), 5);
    EXPECT_EQ(hg().ColCount(), 5);
    EXPECT_FALSE(hg().Visible());
    // The rows exist but carry no numbers yet; a later change of the point count, as in the next
    // test, writes them.
    EXPECT_EQ(Col(0), (V{"", "", "", ""}));
    EXPECT_TRUE(wb.Session().CheckBox1());
    EXPECT_TRUE(wb.AntisActEnabled());
    EXPECT_EQ(wb.Session().EditTitlos(), "Μετατροπή Συστήματος Προβολής");
    EXPECT_EQ(wb.Job().Label4(), "");
    EXPECT_EQ(wb.Session().ComboPeriox(), V{""});
}

// The count says six but only rows 1 to 4 hold both coordinates, so reading ends at row 5 and four
// points are converted. Nothing is filled below that row, so no message appears.
TEST_F(WorkbenchTest, FourFilledRowsWithSp1SixConvertFourPoints) {
    wb.SetSp1(6);
    EXPECT_EQ(Col(0), (V{"1", "2", "3", "4", "5", "6"}));
    SetSystems(skUTM, 0, skBessel);
    Type(1, "200000", "0");
    Type(2, "201,234.5", "1000");   // grouping comma, decimal point
    Type(3, "199000,25", "2000");   // decimal comma
    Type(4, "200000", "3000");
    wb.Convert();

    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(ini().Count, 4);
    EXPECT_EQ(fin().Count, 4);
    EXPECT_EQ(ini().X[2], 201234.5L);
    EXPECT_EQ(ini().X[3], 199000.25L);
    // Group 2 holds the Bessel result as angles; zone 0's origin is 34° N on
    // the Athens meridian (23.71633889° E).
    EXPECT_EQ(hg().ColCount(), 5);
    // Row 1 lies exactly on zone 0's origin, which makes both angles checkable by hand. Latitude
    // has zero seconds, so the text stops after the minutes. Longitude 23.71633889 gives
    // 0.71633889 x 60 = 42.98033 minutes, and 0.98033 x 60 = 58.82 seconds.
    EXPECT_EQ(hg().Cell(3, 1), "34o 00" + kMin);
    EXPECT_EQ(hg().Cell(4, 1), "23o 42" + kMin + " 58.82000\"");
    for (int r = 2; r <= 4; ++r) EXPECT_NE(hg().Cell(3, r).find('o'), std::string::npos) << r;
    EXPECT_EQ(hg().Cell(3, 5), "");
    EXPECT_EQ(hg().Cell(3, 6), "");
    EXPECT_EQ(wb.Job().Label4(), "Τροπ/ση στο Αρχείο");
}

// The gap is row 1 itself, with one filled row under it, hence GapMessage({1, 1}) and a count of
// zero.
TEST_F(WorkbenchTest, AnEmptyFirstRowConvertsNothing) {
    SetSystems(skUTM, 0, skHatt, 38, 0);
    Type(2, "200000", "0");
    wb.Convert();
    // ... and says so, since a filled row follows.
    EXPECT_EQ(prompter.Texts(), V{GapMessage({1, 1})});
    EXPECT_EQ(ini().Count, 0);
    // UTM to Hatt passes through Bessel, so three groups of two plus column 0 give seven columns.
    EXPECT_EQ(hg().ColCount(), 7) << "headings are still rebuilt";
    for (int c = 3; c <= 6; ++c) EXPECT_EQ(Col(c), (V{"", "", "", ""})) << c;
}

// The count may reach zero, but the grid keeps the title row and one blank row, so RowCount is 2
// and that row has no number.
TEST_F(WorkbenchTest, Sp1ZeroKeepsOneEmptyRowAndConvertStillSizesOnePoint) {
    wb.SetSp1(0);
    EXPECT_EQ(hg().RowCount(), 2);
    EXPECT_EQ(Col(0), V{""});
    wb.SetSp1(-5);
    EXPECT_EQ(wb.Job().Sp1(), 0) << "the box has no negative counts";
    SetSystems(skUTM, 0, skBessel);
    wb.Convert();
    // Points are indexed from 1 and element 0 is spare, so room for one point means two elements.
    EXPECT_EQ(wb.Sets().InverseSet.X.size(), 2u);
    EXPECT_EQ(ini().Count, 0);
}

// With the intermediate groups switched on, the pair heads four groups: UTM, Bessel, Hatt and the
// grid. The number column is 40 wide, ordinary columns 100 and the grid's pair 120.
TEST_F(WorkbenchTest, UtmToGridShowsNineColumnsWithTheGridPairWidened) {
    SetSystems(skUTM, 3, skEgsa);
    SheetTarget();
    wb.BuildHeadings(ini(), fin());
    EXPECT_TRUE(hg().Visible());
    EXPECT_EQ(Widths(), (std::vector<int>{40, 100, 100, 100, 100, 100, 100, 120, 120}));
    EXPECT_EQ(Titles(), (V{"AA", "EAST", "NORTH", "φ", "λ", "X", "Y", "X", "Y"}));
    EXPECT_EQ(Bands(), (V{"UTM\r(λο=3.000)", "BESSEL\r ", "HATT\r(φο=38o 00" + kMin + "  λο=00o 00" + kMin + ")",
                          "EΓΣA\r(Αθήναι[7] )"}));
    for (int c = 1; c <= 8; ++c) {
        EXPECT_EQ(hg().Alignment(c), CellAlign::Right);
        EXPECT_TRUE(hg().TitleBold(c));
    }
    // The fifth entry stays 0 because just four groups are in use.
    EXPECT_EQ(wb.Job().GroupKinds(), (std::array<std::int32_t, Workbench::kMaxGroups>{1, 2, 3, 4, 0}));

    // The switch takes effect at the next rebuild only.
    wb.Session().SetCheckBox1(false);
    EXPECT_EQ(hg().ColCount(), 9);
    wb.BuildHeadings(ini(), fin());
    EXPECT_EQ(Widths(), (std::vector<int>{40, 100, 100, 120, 120}));
    EXPECT_EQ(Bands(), (V{"UTM\r(λο=3.000)", "EΓΣA\r(Αθήναι[7] )"}));
    // Only entries 1 and 2 are written for the two groups; the 3 and 4 after them are left from
    // the previous build. Code that reads the array must stop at the current number of groups.
    EXPECT_EQ(wb.Job().GroupKinds(), (std::array<std::int32_t, Workbench::kMaxGroups>{1, 4, 3, 4, 0})) << "entries beyond n keep old values";

    // Widened columns stay widened as long as they exist.
    wb.Session().SetCheckBox1(true);
    wb.BuildHeadings(ini(), fin());
    // Columns 3 and 4 were widened while they held the grid pair and keep 120 although they now
    // show Bessel. Columns 5 and 6 are created anew at 100, and 7 and 8 are widened for the grid.
    EXPECT_EQ(Widths(), (std::vector<int>{40, 100, 100, 120, 120, 100, 100, 120, 120}));
}

// The systems form a chain from 1 to 5, and a pair walks it in either direction, so UTM to WGS84
// gives 1, 2, 3, 4, 5. Two systems of the same kind go by way of Bessel. A missing or unknown
// system adds no intermediate groups, and two missing ones share a single group.
TEST_F(WorkbenchTest, GroupsForEachShapeOfPair) {
    struct Case {
        int s, t;
        bool intermediate;
        std::vector<int> kinds;
    };
    const Case cases[] = {
        {skUTM, skUTM, true, {1, 2, 1}},   {skHatt, skHatt, true, {3, 2, 3}}, {skHatt, skUTM, true, {3, 2, 1}},
        {skUTM, skHatt, false, {1, 3}},    {skUTM, skNone, true, {1, 0}},     {skNone, skHatt, true, {0, 3}},
        {skNone, skNone, true, {0}},       {skBessel, skEgsa, true, {2, 3, 4}},
        {skUTM, kUnknownSystemKind, true, {1, kUnknownSystemKind}},
        {skUTM, skWgs84, true, {1, 2, 3, 4, 5}},  {skWgs84, skBessel, true, {5, 4, 3, 2}},
    };
    for (const Case& c : cases) {
        SetSystems(c.s, 0, c.t);
        wb.Session().SetCheckBox1(c.intermediate);
        wb.BuildHeadings(ini(), fin());
        const int n = static_cast<int>(c.kinds.size());
        // ASSERT rather than EXPECT, because the group checks below mean nothing when the number
        // of groups is wrong.
        ASSERT_EQ(hg().ColCount(), 2 * n + 1) << c.s << "->" << c.t;
        for (int g = 1; g <= n; ++g) EXPECT_EQ(wb.Job().GroupKind(g), c.kinds[g - 1]) << c.s << "->" << c.t << " g" << g;
    }
}

TEST_F(WorkbenchTest, AMissingSystemGivesAGroupWithEmptyTitlesAndABlankDescription) {
    SetSystems(skUTM, 0, skNone);
    wb.BuildHeadings(ini(), fin());
    EXPECT_EQ(Titles(), (V{"AA", "EAST", "NORTH", "", ""}));
    // The band text keeps its two parts around the carriage return even when there is no system to
    // describe.
    EXPECT_EQ(Bands(), (V{"UTM\r(λο=0.000)", "\r "}));
}

// Easting 200000 in zone 0 is the central meridian, which is also the sheet's meridian. Point 1
// therefore gets the Athens longitude, Hatt X 0 and grid X 400000 + 0, so each group can be
// checked against the one before.
TEST_F(WorkbenchTest, UtmToGridWritesBothIntermediateGroupsAndTheResult) {
    wb.SetSp1(2);
    SetSystems(skUTM, 0, skEgsa);
    SheetTarget();
    Type(1, "200000", "500000");
    Type(2, "210000", "510000");
    wb.Convert();
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(hg().Cell(4, 1), "23o 42" + kMin + " 58.82000\"");  // Bessel, on the Athens meridian
    EXPECT_EQ(hg().Cell(5, 1), "     0.000 ");                      // Hatt X on the sheet's meridian
    EXPECT_EQ(hg().Cell(7, 1), "400000.000 ");                      // grid X = 400000 + Hatt X
    EXPECT_FALSE(hg().Cell(8, 2).empty());
    EXPECT_TRUE(wb.AntisActEnabled()) << "the grid converts back";
}

TEST_F(WorkbenchTest, Tm07ToTheGridUsesTheProgramFoldersGridsAndHeadsItsGroups) {
    wb.SetSp1(2);
    SetSystems(skTm07, 0, skEgsa);
    Type(1, "566446.108", "2529618.096");
    Type(2, "30000", "2529618.096");  // west of the correction grids
    // A folder that does not exist makes the correction grids unavailable, which is what brings up
    // the first message.
    wb.Session().SetProgramFolder("/nonexistent");
    wb.Convert();
    // The second run separates the two kinds of message: the one about the grid files comes once,
    // the one about the region comes with each conversion. That makes 1 + 1 + 1 = 3 texts.
    wb.Convert();
    // The missing grids are told once; point 2 is outside the region each time.
    const auto texts = prompter.Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NE(texts[0].find("Hepos_East.grd"), std::string::npos) << texts[0];
    EXPECT_NE(texts[1].find("2η γραμμή"), std::string::npos) << texts[1];
    EXPECT_EQ(texts[2], texts[1]);

    // A second workbench starts with a folder that does hold the grids. It shares the prompter, so
    // the earlier messages are cleared before its Convert and the count of one covers this run
    // alone.
    Workbench fresh(prompter);
    fresh.Session().SetProgramFolder(TESSARO_HEPOS_GRIDS);
    fresh.SetSp1(2);
    fresh.Sets().InitialSet.Kind = skTm07;
    fresh.Sets().FinalSet.Kind = skEgsa;
    fresh.BuildHeadings(fresh.Sets().InitialSet, fresh.Sets().FinalSet);
    fresh.EditCell(1, 1, "566446.108");
    fresh.EditCell(2, 1, "2529618.096");
    fresh.EditCell(1, 2, "30000");
    fresh.EditCell(2, 2, "2529618.096");
    prompter.shown.clear();
    fresh.Convert();
    EXPECT_EQ(prompter.shown.size(), 1u) << "the region warning alone";
    EXPECT_EQ(fresh.HG().ColumnTitle(1), "EAST");
    EXPECT_EQ(fresh.HG().Cell(3, 1), "566296.536 ");
    EXPECT_EQ(fresh.HG().Cell(4, 1), "4529332.305 ");
    // The text is padded to the same eleven characters as a number such as "     0.000 ", so the
    // column stays aligned.
    EXPECT_EQ(fresh.HG().Cell(3, 2), "       NAN ") << "no result outside the grids";
}

TEST_F(WorkbenchTest, TheRegionWarningCoversTheHattSetOnTheWayToTheGrid) {
    wb.SetSp1(2);
    SetSystems(skUTM, 0, skEgsa);
    SheetTarget();                 // origin 38 N on the Athens meridian
    Type(1, "200000", "500000");   // near the origin
    // Zone 0 starts at 34 N and the sheet at 38 N, about 444 km further, so northing 800000 is
    // some 356 km beyond the sheet's origin. Only the Hatt step is out of its region, and the
    // message must name that intermediate system, not the two the user chose.
    Type(2, "200000", "800000");   // 350 km north of it, well inside the UTM zone
    wb.Convert();
    EXPECT_EQ(prompter.Texts(),
              V{"Προσοχή: 1 σημείο βρίσκεται πολύ έξω από την περιοχή για την οποία έχουν γίνει οι σειρές "
                "(το πρώτο στη 2η γραμμή), στο σύστημα HATT (ενδιάμεσο).\rΜετατράπηκαν, αλλά με μικρότερη ακρίβεια."});
    EXPECT_FALSE(hg().Cell(7, 2).empty()) << "converted all the same";
}

TEST_F(WorkbenchTest, PointsFarOutsideTheRegionWarnOncePerConversion) {
    wb.SetSp1(3);
    SetSystems(skUTM, 0, skHatt, 38, 0);
    Type(1, "200000", "440000");
    Type(2, "200000", "2440000");  // about 18 degrees north of the sheet
    Type(3, "5200000", "440000");  // far beyond the zone
    wb.Convert();
    // The expected text comes from the same functions as the real one, so this checks which rows
    // and systems are counted, not the wording. Row 3 is outside both systems, so its marks are
    // combined, and both rows still go into one message.
    OutOfRegionCount outside;
    outside.Note(2, OutsideMark(skHatt));
    outside.Note(3, OutsideMark(skUTM) | OutsideMark(skHatt));
    EXPECT_EQ(prompter.Texts(), V{OutOfRegionWarning(outside, "γραμμή")});
    EXPECT_EQ(prompter.shown[0].icon, IconKind::Warning);
    EXPECT_FALSE(hg().Cell(5, 3).empty()) << "converted all the same";
}

TEST_F(WorkbenchTest, AMissingSheetWarnsOncePerConversionNotOncePerPoint) {
    wb.SetSp1(3);
    SetSystems(skUTM, 0, skEgsa);
    SheetTarget();
    // Code 99 matches no sheet, so the shift from Hatt to the grid cannot be made for any of the
    // three points.
    fin().Kod = 99;
    for (int r = 1; r <= 3; ++r) Type(r, "200000", std::to_string(400000 + r));
    wb.Convert();
    const V warning{"Εχει δοθει κωδικός που δεν αντιστοιχει σε κανένα φύλλο χάρτου"};
    EXPECT_EQ(prompter.Texts(), warning);
    // Columns 5 and 6 are the Hatt pair and 7 and 8 the grid pair; without a sheet shift X is the
    // same in both.
    EXPECT_EQ(hg().Cell(7, 3), hg().Cell(5, 3)) << "the points stay in Hatt coordinates";
    wb.Convert();
    EXPECT_EQ(prompter.Texts().size(), 2u) << "the next command warns again";
}

TEST_F(WorkbenchTest, ARefusedPairWritesNoResultAndKeepsTheSetsAsTheyWere) {
    SetSystems(skBessel, 0, skBessel);
    wb.SetSp1(1);
    Type(1, "38 15", "23 30");
    // Planted after the point is typed, since an edit of an initial cell empties that row's
    // results. Were the refused conversion to write its final set, this cell would change.
    hg().SetCell(3, 1, "stale");
    wb.Convert();
    ASSERT_EQ(prompter.Texts(), V{"H Μετατροπή απο το σύστημα Bessel πάλι σε Bessel\rδεν έχει νόημα"});
    EXPECT_EQ(prompter.shown[0].icon, IconKind::Error);
    EXPECT_EQ(hg().Cell(3, 1), "stale") << "the unchanged final set is not written over the grid";
    // Three groups are headed even for a refused pair, so the refusal does not hold back the
    // headings.
    EXPECT_EQ(hg().ColCount(), 7);
}

TEST_F(WorkbenchTest, AMissingSystemOffersTheDialog) {
    // The single scripted Yes accepts the offer, which must lead to exactly one request for the
    // systems dialog.
    prompter.script = {Answer::Yes};
    Type(1, "1", "2");
    wb.Convert();
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text,
              "Δεν έχει οριστεί ούτε το ΑΡΧΙΚΟ ούτε το ΤΕΛΙΚΟ προβολικό σύστημα\rΝα οριστεί τώρα;");
    EXPECT_EQ(prompter.shown[0].buttons, ButtonSet::YesNo);
    EXPECT_EQ(prompter.systemDialogRequests, 1);
    EXPECT_EQ(hg().ColCount(), 3) << "no system: one group";
}

TEST_F(WorkbenchTest, ANonNumberStopsConvertAfterItsMessage) {
    SetSystems(skUTM, 0, skBessel);
    wb.BuildHeadings(ini(), fin());
    // UTM to Hatt would need seven columns, so finding five afterwards proves that the command
    // stopped before building headings.
    fin().Kind = skHatt;  // the rebuild that would show this must not run
    Type(1, "100", "200");
    Type(2, "1.234,5", "12a");
    Type(3, "300", "400");
    wb.Convert();
    ASSERT_EQ(prompter.Texts(), V{"Error in transofmation of 12a to decimal number!"});
    EXPECT_EQ(prompter.shown[0].buttons, ButtonSet::Ok);
    EXPECT_EQ(hg().ColCount(), 5);
    EXPECT_EQ(ini().X[1], 100);
    EXPECT_EQ(ini().Y[1], 200);
    // The X of row 2 is readable, as only 12a is complained of, yet it is not stored: a row goes
    // in only when both its numbers have been read. Row 1 stays filled.
    EXPECT_EQ(ini().X[2], 0) << "filled up to the row above the bad one";
    EXPECT_EQ(hg().Cell(3, 1), "");
}

TEST_F(WorkbenchTest, AntisActStaysEnabledForAGridOnEitherSide) {
    SetSystems(skUTM, 0, skEgsa);
    SheetTarget();
    // Switched off before each run so that only Convert can account for its being on again.
    wb.SetAntisActEnabled(false);
    wb.Convert();
    EXPECT_TRUE(wb.AntisActEnabled());
    // The swap moves the whole set, sheet included, to the initial side; the former UTM set then
    // becomes the Bessel target.
    std::swap(ini(), fin());
    fin().Kind = skBessel;
    wb.SetAntisActEnabled(false);
    wb.Convert();
    EXPECT_TRUE(wb.AntisActEnabled());
}

TEST_F(WorkbenchTest, GridToUtmHeadsTheSheetsHattGroupWithTheInitialSheet) {
    wb.SetSp1(1);
    SheetTarget();
    // The fixture sets up the sheet on the final side, so it is copied across and the final set is
    // reset; otherwise the UTM target would keep the sheet's data.
    ini() = fin();  // the grid of sheet 7 as the initial system
    fin() = SystType{};
    SetSystems(skEgsa, 0, skUTM, 0, 3);
    // This origin is what the HATT band shows, as that group borrows the initial grid's sheet.
    ini().Fo = 38;
    ini().Lo = 0;
    Type(1, "400000", "4000000");
    wb.Convert();
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(Bands(), (V{"EΓΣA\r(Αθήναι[7] )", "HATT\r(φο=38o 00΄  λο=00o 00΄)", "BESSEL\r ", "UTM\r(λο=3.000)"}));
    EXPECT_EQ(Titles(), (V{"AA", "X", "Y", "X", "Y", "φ", "λ", "EAST", "NORTH"}));
    // The typed point is the sheet's origin: 400000 - 400000 = 0 and 4000000 - 4000000 = 0. The
    // next group therefore shows the origin's latitude, 38 degrees.
    EXPECT_EQ(hg().Cell(3, 1), "     0.000 ");  // the sheet shifts Hatt by (400000, 4000000)
    EXPECT_EQ(hg().Cell(4, 1), "     0.000 ");
    EXPECT_EQ(hg().Cell(5, 1), "38o 00΄");
    EXPECT_EQ(wb.Job().GroupSystem(2).Kind, skEgsa) << "the Hatt group is in the initial grid's sheet";
}

// In this two-group grid columns 0 to 2 are input and 3 and 4 are results. A result no longer
// belongs to changed input, so an edit clears it, but for that row only.
TEST_F(WorkbenchTest, EditingAnInitialCellEmptiesTheRowsResultsAndMarksTheSource) {
    for (int c = 0; c < 5; ++c) hg().SetCell(c, 1, "v"), hg().SetCell(c, 2, "v");
    wb.EditCell(0, 1, "Σ12");
    EXPECT_EQ(wb.Job().Label4(), "Τροπ/ση στο Αρχείο");
    EXPECT_EQ(hg().Cell(0, 1), "Σ12");
    EXPECT_EQ(hg().Cell(3, 1), "");
    EXPECT_EQ(hg().Cell(4, 1), "");
    EXPECT_EQ(hg().Cell(3, 2), "v") << "other rows keep their results";
    // Emptied so that any later edit that counts would show by setting the label again.
    wb.SetLabel4("");
    wb.EditCell(3, 2, "x");
    EXPECT_EQ(wb.Job().Label4(), "") << "result columns are not handled";
    EXPECT_EQ(hg().Cell(4, 2), "v");
    wb.EditCell(1, 2, "v");
    EXPECT_EQ(wb.Job().Label4(), "") << "a commit that changes nothing is no edit";
}

TEST_F(WorkbenchTest, TypedAnglesOfABesselInitialSystemAreRewritten) {
    ini().Kind = skBessel;
    wb.EditCell(1, 1, "38 15");
    // Blanks at both ends are dropped before the parts are marked; with no seconds typed, as in
    // the cell before, a 0 is supplied.
    wb.EditCell(2, 1, " 23 30 20.5 ");
    wb.EditCell(0, 1, "38 15");
    EXPECT_EQ(hg().Cell(1, 1), "38o 15" + kMin + " 0\"");
    EXPECT_EQ(hg().Cell(2, 1), "23o 30" + kMin + " 20.5\"");
    EXPECT_EQ(hg().Cell(0, 1), "38 15") << "names are kept as typed";
    // What was rewritten reads back as the angle typed.
    EXPECT_NEAR(static_cast<double>(DmsToDegrees(hg().Cell(2, 1), prompter)), 23 + 30 / 60.0 + 20.5 / 3600, 1e-12);
}

TEST_F(WorkbenchTest, ShowPointInGridWritesGroupedNumbersAnglesNameAndHeight) {
    wb.ShowPointInGrid("Κ1", 1, 1, 451234.5, 4212345.125, 120.5, 0);
    // The last argument selects the format: 0 writes grouped numbers, 2 writes angles. Here 0.5125
    // x 60 = 30.75 minutes and 0.75 x 60 = 45 seconds. The height is a plain number in both.
    wb.ShowPointInGrid("", 2, 1, 38.5125, 23.5, 0, 2);
    EXPECT_EQ(hg().Cell(0, 1), "Κ1");
    EXPECT_EQ(hg().Cell(1, 1), "451,234.500 ");
    EXPECT_EQ(hg().Cell(2, 1), "4,212,345.125 ");
    EXPECT_EQ(hg().Cell(3, 1), "   120.500 ");
    EXPECT_EQ(hg().Cell(0, 2), "");
    EXPECT_EQ(hg().Cell(1, 2), "38o 30" + kMin + " 45.00000\"");
    EXPECT_EQ(hg().Cell(3, 2), "     0.000 ");
    // A row beyond the grid is dropped without harm.
    wb.ShowPointInGrid("x", 99, 1, 1, 2, 3, 0);
    EXPECT_EQ(hg().RowCount(), 5);
}

TEST_F(WorkbenchTest, CtrlDeleteOnTheOnlyRowLeavesOneEmptyRowAndSp1Zero) {
    wb.SetSp1(1);
    Type(1, "100", "200");
    // Answers are used in order: the first delete is cancelled, the second goes ahead.
    prompter.script = {Answer::Cancel, Answer::Yes};
    wb.DeleteCurrentRow(1);
    EXPECT_EQ(hg().Cell(1, 1), "100") << "Cancel keeps the row";
    wb.DeleteCurrentRow(1);
    ASSERT_EQ(prompter.shown.size(), 2u);
    EXPECT_EQ(prompter.shown[1].text, "Είσθε σίγουροι για τη διαγραφή της τρέχουσας σειράς;");
    EXPECT_EQ(prompter.shown[1].icon, IconKind::Confirmation);
    EXPECT_EQ(prompter.shown[1].buttons, ButtonSet::YesCancel);
    EXPECT_EQ(hg().RowCount(), 2);
    // The row that remains is blank in column 0 too, because a count of zero leaves nothing to
    // number.
    EXPECT_EQ(Col(0), V{""});
    EXPECT_EQ(Col(1), V{""});
    EXPECT_EQ(wb.Job().Sp1(), 0);
}

TEST_F(WorkbenchTest, CtrlDeleteMovesTheRowsBelowUpAndRenumbers) {
    for (int r = 1; r <= 4; ++r) Type(r, "x" + std::to_string(r), "y");
    prompter.script = {Answer::Yes};
    wb.DeleteCurrentRow(2);
    // Names x1, x3, x4 show which row went, while the numbers close up to 1, 2, 3.
    EXPECT_EQ(Col(0), (V{"1", "2", "3"}));
    EXPECT_EQ(Col(1), (V{"x1", "x3", "x4"}));
    EXPECT_EQ(wb.Job().Sp1(), 3);
}

TEST_F(WorkbenchTest, InsertOnRowTwoOfFourNumberedRows) {
    wb.SetSp1(4);
    for (int r = 1; r <= 4; ++r) Type(r, "x" + std::to_string(r), "y" + std::to_string(r));
    wb.InsertRowAt(2);
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(wb.Job().Sp1(), 5);
    // The new row takes number 2 and the rows below keep theirs, so 2 appears twice. Inserting
    // does not renumber, unlike deleting.
    EXPECT_EQ(Col(0), (V{"1", "2", "2", "3", "4"}));
    EXPECT_EQ(Col(1), (V{"x1", "", "x2", "x3", "x4"}));
    EXPECT_EQ(Col(2), (V{"y1", "", "y2", "y3", "y4"}));
}

TEST_F(WorkbenchTest, NewAfterASiblingImportLeavesTheRowsUnnumberedAndTheHeadingsStanding) {
    // What the sibling-file import leaves: its label, named rows, headings.
    SetSystems(skUTM, 3, skHatt, 38, 0);
    wb.BuildHeadings(ini(), fin());
    wb.SetLabel4("Αρχείο Lidra2: site.txt");
    wb.SetSp1(6);
    for (int r = 1; r <= 6; ++r) hg().SetCell(0, r, "Σ" + std::to_string(r)), Type(r, "1", "2");
    // Set again because typing into the grid changes the label, and New must find the import's
    // label.
    wb.SetLabel4("Αρχείο Lidra2: site.txt");
    const V bands = Bands();

    wb.New();
    // New goes back to four rows whatever the count box says, here 6.
    EXPECT_EQ(Col(0), (V{"", "", "", ""}));
    EXPECT_EQ(Col(1), (V{"", "", "", ""}));
    EXPECT_EQ(wb.Job().Label4(), "Πληκτρολόγηση");
    EXPECT_EQ(Bands(), bands);
    EXPECT_EQ(wb.Job().Sp1(), 6) << "New leaves the point count box alone";
    EXPECT_EQ(ini().Kind, 0);
    EXPECT_EQ(fin().Kind, 0);
    EXPECT_EQ(fin().Fo, 0);
    EXPECT_EQ(ini().Count, 0);
    EXPECT_TRUE(prompter.shown.empty());

    wb.New();
    // By now the label is the one for typed points, so the same command fills in the numbers.
    EXPECT_EQ(Col(0), (V{"1", "2", "3", "4"})) << "typed points are numbered";
}

// The reading of the grid ends at the first row without both coordinates.
// Filled rows below it are left out, and the user is told which row and how
// many; empty rows at the end are nothing to tell.
TEST_F(WorkbenchTest, AGapInThePointsIsToldWhenFilledRowsFollowIt) {
    struct Case {
        V x, y;  // rows 1..5
        int converted;
        GridGap gap;
    };
    // A row with just one coordinate ends the reading and is itself counted as left out. In the
    // second case row 2 lacks Y, and rows 2, 3 and 4 give {2, 3}; in the third, the lone X in row
    // 5 gives {2, 1}.
    const Case cases[] = {
        {{"1", "", "3", "", ""}, {"1", "", "3", "", ""}, 1, {2, 1}},
        {{"1", "2", "3", "4", ""}, {"1", "", "3", "4", ""}, 1, {2, 3}},   // a missing Y
        {{"1", "", "", "", "5"}, {"1", "", "", "", ""}, 1, {2, 1}},       // an X alone, far down
        {{"1", "2", "", "", ""}, {"1", "2", "", "", ""}, 2, {0, 0}},      // trailing empty rows
        {{"1", "2", "3", "4", "5"}, {"1", "2", "3", "4", "5"}, 5, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.x) + " / " + ::testing::PrintToString(c.y));
        prompter.shown.clear();
        wb.SetSp1(5);
        SetSystems(skUTM, 0, skBessel);
        for (int r = 1; r <= 5; ++r) {
            // Written straight to the grid, so no edit clears old results. The converted counts
            // run 1, 1, 1, 2, 5 without falling, so a result from an earlier case cannot lie in a
            // row expected to be empty.
            hg().SetCell(1, r, c.x[static_cast<std::size_t>(r - 1)]);
            hg().SetCell(2, r, c.y[static_cast<std::size_t>(r - 1)]);
        }
        wb.Convert();
        EXPECT_EQ(ini().Count, c.converted);
        EXPECT_EQ(wb.Job().Gap().row, c.gap.row);
        EXPECT_EQ(wb.Job().Gap().leftOut, c.gap.leftOut);
        EXPECT_EQ(prompter.shown.size(), c.gap.leftOut > 0 ? 1u : 0u);
        EXPECT_NE(hg().Cell(3, 1), "") << "the rows above the gap are converted";
        for (int r = c.converted + 1; r <= 5; ++r) EXPECT_EQ(hg().Cell(3, r), "") << r;
    }
    EXPECT_EQ(GapMessage({2, 3}),
              "Η γραμμή 2 του πίνακα είναι κενή ή της λείπει συντεταγμένη: τα σημεία διαβάστηκαν ως εκεί.\r"
              "3 γραμμές με συντεταγμένες, από τη γραμμή 2 και κάτω, δεν μετατράπηκαν.");
    EXPECT_EQ(GapMessage({4, 1}),
              "Η γραμμή 4 του πίνακα είναι κενή ή της λείπει συντεταγμένη: τα σημεία διαβάστηκαν ως εκεί.\r"
              "1 γραμμή με συντεταγμένες, από τη γραμμή 4 και κάτω, δεν μετατράπηκε.");
}

TEST_F(WorkbenchTest, ARefusedPairSaysNothingOfAGap) {
    SetSystems(skBessel, 0, skBessel);
    // Row 1 empty above a filled row 2 would be a gap, but the refusal must be the only message.
    Type(2, "38", "23");
    wb.Convert();
    EXPECT_EQ(prompter.shown.size(), 1u) << "only the refusal";
}

// A lower point count drops rows; rows that hold data go only when the user
// agrees, and stay (with the count) when not.
TEST_F(WorkbenchTest, LoweringThePointCountAsksBeforeRowsWithDataGo) {
    wb.SetSp1(3);
    for (int r = 1; r <= 3; ++r) Type(r, std::to_string(r), std::to_string(10 * r));

    prompter.script = {Answer::Cancel};
    // A count of zero still keeps one row, so rows 2 and 3 are at stake and the question does not
    // mention row 1.
    wb.SetSp1(0);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text,
              "Οι γραμμές 2 έως 3 έχουν δεδομένα που θα χαθούν.\rΝα μειωθεί το πλήθος των σημείων;");
    EXPECT_EQ(prompter.shown[0].buttons, ButtonSet::YesCancel);
    EXPECT_EQ(wb.Job().Sp1(), 3);
    EXPECT_EQ(Col(1), (V{"1", "2", "3"}));
    wb.SetSp1(5);
    EXPECT_EQ(Col(2), (V{"10", "20", "30", "", ""})) << "rows 2-3 survive 3 -> 0 -> 5";

    prompter.shown.clear();
    prompter.script = {Answer::Yes};
    wb.SetSp1(2);
    // One row at risk takes the singular wording instead of a range.
    EXPECT_EQ(prompter.shown.at(0).text, "Η γραμμή 3 έχει δεδομένα που θα χαθούν.\rΝα μειωθεί το πλήθος των σημείων;");
    EXPECT_EQ(wb.Job().Sp1(), 2);
    EXPECT_EQ(Col(1), (V{"1", "2"}));

    // Dropping empty rows, or rows holding only their numbers, asks nothing.
    prompter.shown.clear();
    wb.SetSp1(6);
    wb.SetSp1(2);
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(wb.Job().Sp1(), 2);
}

TEST_F(WorkbenchTest, ANameAloneIsDataWhereColumnZeroHoldsNames) {
    wb.SetLabel4("Αρχείο Lidra2: job.txt");
    wb.SetSp1(3);
    hg().SetCell(0, 3, "P3");
    wb.SetSp1(2);
    EXPECT_EQ(prompter.shown.size(), 1u);
    // No answer is scripted, and the count stays at 3: without a Yes the rows are kept.
    EXPECT_EQ(wb.Job().Sp1(), 3);
}

TEST_F(WorkbenchTest, NamesSettingKeepsColumnZeroFromBeingRenumbered) {
    wb.SetImportHasNames(true);
    hg().SetCell(0, 1, "Α");
    wb.SetSp1(6);
    // The added rows stay blank in column 0, since a number there would pass for a name.
    EXPECT_EQ(Col(0), (V{"Α", "", "", "", "", ""}));
}

TEST_F(WorkbenchTest, TheUserSettingTheSameCountChangesNothing) {
    // The view echoes the box back after the model set it; that must not
    // renumber the duplicate number an insert leaves.
    wb.InsertRowAt(2);
    wb.SetSp1(5);
    // The rows start without numbers, so 1, 2, 2, 3, 4 comes from the insert; renumbering would
    // have given 1 to 5.
    EXPECT_EQ(Col(0), (V{"1", "2", "2", "3", "4"}));
}

TEST_F(WorkbenchTest, ListenersHearStateChanges) {
    struct Counter : WorkbenchListener {
        int n = 0;
        void StateChanged() override { ++n; }
    } counter;
    wb.AddListener(&counter);
    wb.SetSp1(7);
    wb.Session().SetEditTitlos("");
    wb.EditCell(1, 1, "5");
    // The counter is local while the workbench outlives it, so it must be taken off the list
    // before the test ends.
    wb.RemoveListener(&counter);
    wb.SetSp1(8);
    // One call each for the count, the title and the cell; the change to 8 comes after removal.
    EXPECT_EQ(counter.n, 3);
    EXPECT_EQ(wb.Session().EditTitlos(), "");
}

}  // namespace
}  // namespace tessaro::model_test
