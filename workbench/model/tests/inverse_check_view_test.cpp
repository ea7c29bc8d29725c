/*
 * Checks the view that takes a job's final points back to the initial system and sets the initial,
 * final and returned points beside their differences. Most tests choose the systems, type points,
 * run Convert and then MakeAntis, which fills the view's own grid from the workbench; the headings
 * can also be rebuilt alone through Head. An empty prompter afterwards shows that the check raised
 * no message.
 */
#include "model_fixture.h"

#include "workbench/model/inverse_check_view.h"

namespace tessaro::model_test {
namespace {

using V = std::vector<std::string>;

class InverseCheckViewTest : public WorkbenchTest {
protected:
    // Bound to the base fixture's workbench, which is built before this member.
    InverseCheckView view{wb};
    // Starts at row 1 to skip the heading row. Rows without a point come back as empty strings, so
    // expected lists must cover them too.
    std::vector<std::string> ViewCol(int col) {
        std::vector<std::string> out;
        for (int r = 1; r < view.Grid().RowCount(); ++r) out.emplace_back(view.Grid().Cell(col, r));
        return out;
    }
};

TEST_F(InverseCheckViewTest, LaidOutAsNineColumnsUnderFourHeadings) {
    const PointGrid& g = view.Grid();
    // Column 0 plus two columns under each of the four headings: 1 + 4 × 2 = 9.
    EXPECT_EQ(g.ColCount(), 9);
    std::vector<int> widths;
    for (int c = 0; c < 9; ++c) widths.push_back(g.ColumnWidth(c));
    EXPECT_EQ(widths, (std::vector<int>{50, 100, 100, 100, 100, 100, 100, 80, 80}));
    EXPECT_EQ(g.DataRowHeight(), 20);
    EXPECT_EQ(g.HeaderRowHeight(), 63);
    EXPECT_EQ(g.ColumnTitle(0), "AA");
}

TEST_F(InverseCheckViewTest, UtmToBesselAndBackShowsZeroDifferencesInMetres) {
    // Three rows for two points: the last row must stay empty in each column compared below.
    wb.SetSp1(3);
    SetSystems(skUTM, 0, skBessel);
    Type(1, "200000", "0");
    Type(2, "215000.5", "480000.25");
    wb.Convert();
    view.MakeAntis();
    EXPECT_TRUE(prompter.shown.empty());
    const PointGrid& g = view.Grid();
    EXPECT_EQ(g.RowCount(), hg().RowCount());
    EXPECT_EQ(g.BandText(1), "UTM\r(λο=0.000)");
    EXPECT_EQ(g.BandText(2), "BESSEL\r ");
    EXPECT_EQ(g.BandText(3), "UTM\r(λο=0.000)");
    EXPECT_EQ(g.BandText(4), "Διαφορά");
    V titles;
    for (int c = 0; c < 9; ++c) titles.push_back(g.ColumnTitle(c));
    EXPECT_EQ(titles, (V{"AA", "EAST", "NORTH", "φ", "λ", "EAST", "NORTH", "EAST", "NORTH"}));
    EXPECT_EQ(ViewCol(1), (V{"200000.000 ", "215000.500 ", ""}));
    EXPECT_EQ(ViewCol(3), (V{std::string(hg().Cell(3, 1)), std::string(hg().Cell(3, 2)), ""})) << "the final points as the grid shows them";
    EXPECT_EQ(ViewCol(5), (V{"200000.000 ", "215000.500 ", ""}));
    EXPECT_EQ(ViewCol(7), (V{"0.000", "0.000", ""}));
    EXPECT_EQ(ViewCol(8), (V{"0.000", "0.000", ""}));
    EXPECT_FALSE(wb.Sets().ShowIntermediate) << "cleared until the next heading rebuild";
}

TEST_F(InverseCheckViewTest, TheDifferenceHeadingNamesMetresWhereAnglesWereTurnedIntoThem) {
    for (const auto& [kind, heading] : {std::pair{skWgs84, "Διαφορά\r(m)"}, std::pair{skHtrs07, "Διαφορά\r(m)"},
                                        std::pair{skBessel, "Διαφορά"}, std::pair{skUTM, "Διαφορά"}}) {
        // The final system is the same in every round, so only the initial kind decides the
        // heading. Head needs no points and no conversion.
        SetSystems(kind, 0, skEgsa);
        view.Head();
        EXPECT_EQ(view.Grid().BandText(4), heading) << kind;
    }
}

TEST_F(InverseCheckViewTest, AGridFinalSystemIsConvertedBack) {
    SetSystems(skHatt, 0, skEgsa);
    SheetTarget();
    ini().Fo = 38;  // Hatt of the grid's own sheet; four rows, one point
    Type(1, "-12345.678", "23456.789");
    wb.Convert();
    view.MakeAntis();
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(view.Grid().BandText(2), "EΓΣA\r(Αθήναι[7] )");
    EXPECT_EQ(view.Grid().BandText(3), "HATT\r(φο=38o 00΄  λο=00o 00΄)");
    // On the grid's own sheet the numbers can be followed by hand: 400000 - 12345.678 = 387654.322
    // and 4000000 + 23456.789 = 4023456.789.
    EXPECT_EQ(ViewCol(3), (V{"387654.322 ", "", "", ""}));
    EXPECT_EQ(ViewCol(4), (V{"4023456.789 ", "", "", ""}));
    EXPECT_EQ(ViewCol(5), (V{"-12345.678 ", "", "", ""}));
    EXPECT_EQ(ViewCol(7), (V{"0.000", "", "", ""}));
    EXPECT_EQ(ViewCol(8), (V{"0.000", "", "", ""}));
}

TEST_F(InverseCheckViewTest, BeforeAnyConversionTheCheckRunsOnWhatTheSetsHold) {
    // An import fills the initial set and kinds; the final set was never sized.
    SetSystems(skUTM, 0, skBessel);
    // Points are stored from index 1, so a size of 2 leaves room for X[1], which the view shows in
    // row 1. What the other columns hold is left open here.
    ini().Resize(2);
    ini().X[1] = 200000;
    view.MakeAntis();
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(view.Grid().Cell(1, 1), "200000.000 ");
}

}  // namespace
}  // namespace tessaro::model_test
