/*
 * Drives the model of the dialog in which the initial and final coordinate systems are chosen.
 * Load fills the lists and boxes from the stored sets, the tests change them as a user would, and
 * Confirm writes them back, fetches sheets through the lookup it is given and rebuilds the grid's
 * headings. Confirm works in stages: a refusal may come before anything is stored, or after the
 * kinds are stored but before the headings change. Several tests open the dialog again to see that
 * the stored sets lead back to the same entries.
 */
#include "model_fixture.h"

#include "workbench/model/system_dialog.h"

#include <map>

namespace tessaro::model_test {
namespace {

using V = std::vector<std::string>;

// Two sheets by area name; FindSheet takes the one named.
struct TwoSheets : SheetLookup {
    struct Row {
        std::string f, l;
        std::int32_t kod;
        real fo, lo;
    };
    // Each row holds one origin twice, as text and as decimal degrees, and the two must agree: 38o
    // 15 is 38 + 15/60 = 38.25, and -1o 30 is -(1 + 30/60) = -1.5.
    std::map<std::string, Row> rows{{"Αθήναι", {"38o 00", "+0o 00", 7, 38, 0}},
                                    {"Λαμία", {"38o 15", "-1o 30", 12, 38.25L, -1.5L}}};
    // Lets a test show that Confirm did not consult the table at all.
    int findCalls = 0;

    // An unknown area returns false and leaves f and l untouched.
    bool OriginByArea(const std::string& name, std::string& f, std::string& l) override {
        auto it = rows.find(name);
        if (it == rows.end()) return false;
        f = it->second.f;
        l = it->second.l;
        return true;
    }
    // An unknown name is counted but changes nothing in the set. A hit also stores the name in
    // Periox, by which a reopened dialog finds its list entry again; Kind is left to the caller.
    void FindSheet(const std::string& text, SystType& finalSet) override {
        ++findCalls;
        auto it = rows.find(text);
        if (it == rows.end()) return;
        finalSet.Fo = it->second.fo;
        finalSet.Lo = it->second.lo;
        finalSet.Kod = it->second.kod;
        finalSet.Periox = text;
    }
};

class SystemDialogTest : public WorkbenchTest {
protected:
    TwoSheets table;
    SystemDialogModel dlg;
    // Reads the sets as they stand at the moment of the call, so a second call acts as reopening
    // the dialog. The area list starts with the empty entry.
    void Open() { dlg.Load(wb.Sets(), {"", "Αθήναι", "Λαμία"}); }
};

TEST_F(SystemDialogTest, BothSetsEmptyShowNoPanelAndOkReportsTheMissingSystems) {
    Open();
    EXPECT_EQ(dlg.SourceListIndex(), 7);  // the empty entry, after TM07 and HTRS07
    EXPECT_EQ(dlg.TargetListIndex(), 7);
    EXPECT_EQ(dlg.SourcePanel(), SystemPanel::None);
    EXPECT_EQ(dlg.TargetPanel(), SystemPanel::None);
    // Zone 0 carries a blank where the other zones have their sign, so the text must match with
    // it.
    EXPECT_EQ(dlg.ComboUTM, " 0");
    EXPECT_FALSE(dlg.Confirm(wb, table));
    ASSERT_EQ(prompter.Texts(), V{"Πρέπει να οριστούν και τα δύο προβολικά συστήματα"});
    EXPECT_EQ(prompter.shown[0].icon, IconKind::Error);
    EXPECT_EQ(prompter.shown[0].buttons, ButtonSet::Ok);
    EXPECT_FALSE(hg().Visible()) << "nothing stored, no headings built";
}

TEST_F(SystemDialogTest, AHattOriginLoadsIntoTheBoxesAndConfirmsBackUnchanged) {
    SetSystems(skHatt, -1.5L, skUTM, 0, 3);
    ini().Fo = 38.25L;
    Open();
    EXPECT_EQ(dlg.SourcePanel(), SystemPanel::Hatt);
    // The origin is split into whole degrees and minutes: 38.25 gives 38 and 0.25 * 60 = 15. For
    // -1.5 the sign goes to its own box, and 1 and 30 stay positive.
    EXPECT_EQ(dlg.Source.F1, 38);
    EXPECT_EQ(dlg.Source.F2, 15);
    EXPECT_EQ(dlg.Source.Pros, "-");
    EXPECT_EQ(dlg.Source.L1, 1);
    EXPECT_EQ(dlg.Source.L2, 30);
    EXPECT_EQ(dlg.ComboUTMb, "+3");
    EXPECT_TRUE(dlg.Confirm(wb, table));
    // Exact comparison is sound here because 38.25 and -1.5 have exact binary forms and survive
    // the split into minutes and back.
    EXPECT_EQ(ini().Fo, 38.25L);
    EXPECT_EQ(ini().Lo, -1.5L);
    EXPECT_EQ(fin().Lo, 3);
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(SystemDialogTest, ChoosingASheetFillsItsSideAndClearsTheOtherSidesList) {
    Open();
    dlg.ChooseSourceList(2);
    dlg.ChooseTargetList(2);
    // Set by hand so that there is something to clear when the other side's sheet is chosen.
    dlg.HatPerB = "Αθήναι";
    dlg.ChooseHatPer("Λαμία", table, prompter);
    EXPECT_EQ(dlg.Source.F1, 38);
    EXPECT_EQ(dlg.Source.F2, 15);
    EXPECT_EQ(dlg.Source.Pros, "-");
    EXPECT_EQ(dlg.Source.L1, 1);
    EXPECT_EQ(dlg.Source.L2, 30);
    EXPECT_EQ(dlg.HatPer, "Λαμία");
    EXPECT_EQ(dlg.HatPerB, "");

    dlg.ChooseHatPerB("Αθήναι", table, prompter);
    EXPECT_EQ(dlg.HatPer, "") << "and the other way round";
    EXPECT_EQ(dlg.Target.Pros, "+");

    const OriginBoxes before = dlg.Source;
    dlg.ChooseHatPer("", table, prompter);  // the empty entry: nothing happens
    EXPECT_EQ(dlg.Source.F2, before.F2);
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(SystemDialogTest, OriginBoxesFromTheTableTexts) {
    const OriginBoxes b = OriginFromSheetTexts("38o 15", "-1o 30", prompter);
    EXPECT_EQ(b.F1, 38);
    EXPECT_EQ(b.F2, 15);
    EXPECT_EQ(b.Pros, "-");
    EXPECT_EQ(b.L1, 1);
    EXPECT_EQ(b.L2, 30);
    EXPECT_EQ(b.Fo(), 38.25L);
    EXPECT_EQ(b.Lo(), -1.5L);
    // A part that is no number raises an exception after the message is shown, so no half-read
    // origin comes back. The message names only the degrees part, 3x, without the "o" that ends
    // it.
    EXPECT_THROW(OriginFromSheetTexts("3xo 15", "+0o 00", prompter), ConversionFailure);
    EXPECT_EQ(prompter.Texts(), V{"Error in transofmation of 3x to decimal number!"});
}

TEST_F(SystemDialogTest, UtmPlusThreeToAGridSheet) {
    wb.SetSp1(2);
    // Filling five columns of both rows makes it visible which cells Confirm empties and which it
    // keeps.
    for (int r = 1; r <= 2; ++r)
        for (int c = 0; c < 5; ++c) hg().SetCell(c, r, "v");
    Open();
    dlg.ChooseSourceList(0);
    dlg.ComboUTM = "+3";
    dlg.ChooseTargetList(3);
    dlg.EgsPer = "Λαμία";
    EXPECT_TRUE(dlg.Confirm(wb, table));
    EXPECT_EQ(ini().Kind, skUTM);
    EXPECT_EQ(ini().Lo, 3);
    EXPECT_EQ(fin().Kind, skEgsa);
    EXPECT_EQ(fin().Fo, 38.25L);
    EXPECT_EQ(fin().Lo, -1.5L);
    // The sheet number and the origin come from the table by way of the area name; the test enters
    // only the name.
    EXPECT_EQ(fin().Kod, 12);
    EXPECT_EQ(fin().Periox, "Λαμία");
    EXPECT_TRUE(wb.AntisActEnabled()) << "the grid converts back";
    EXPECT_EQ(hg().ColCount(), 9);
    EXPECT_EQ(Col(0), (V{"v", "v"}));
    EXPECT_EQ(Col(2), (V{"v", "v"}));
    EXPECT_EQ(Col(3), (V{"", ""})) << "results emptied";
    EXPECT_EQ(Col(4), (V{"", ""}));
    EXPECT_TRUE(prompter.shown.empty());

    // Reopened, the sheet list starts at the stored area; a Hatt target then
    // enables the inverse check again.
    Open();
    EXPECT_EQ(dlg.EgsPer, "Λαμία");
    EXPECT_EQ(dlg.ComboUTM, "+3");
    dlg.ChooseTargetList(2);
    EXPECT_TRUE(dlg.Confirm(wb, table));
    EXPECT_TRUE(wb.AntisActEnabled());
    EXPECT_EQ(fin().Kod, 12) << "parameters a kind does not use are left as they were";
}

TEST_F(SystemDialogTest, TheGridAsTheInitialSystemTakesItsOwnSheet) {
    Open();
    dlg.ChooseSourceList(3);
    EXPECT_EQ(dlg.SourcePanel(), SystemPanel::Grid);
    dlg.ChooseTargetList(0);
    dlg.ComboUTMb = "+3";
    // The target is UTM here, so it is the source side alone that asks for a sheet.
    EXPECT_FALSE(dlg.Confirm(wb, table)) << "no sheet chosen";
    EXPECT_EQ(prompter.Texts(), V{"Δεν έχει οριστεί το φύλο χάρτου"});

    dlg.EgsPerA = "Λαμία";
    EXPECT_TRUE(dlg.Confirm(wb, table));
    EXPECT_EQ(ini().Kind, skEgsa);
    EXPECT_EQ(ini().Kod, 12);
    EXPECT_EQ(ini().Fo, 38.25L);
    EXPECT_EQ(ini().Periox, "Λαμία");
    EXPECT_EQ(fin().Kind, skUTM);
    // Each side has its own list, EgsPerA for the source and EgsPer for the target, and a sheet
    // chosen for one must not leak into the other set.
    EXPECT_EQ(fin().Kod, 0) << "the final set's sheet is not touched";
    EXPECT_EQ(hg().BandText(1), "EΓΣA\r(Λαμία[12] )");

    // Reopened: the grid and its sheet; grid to grid is left to the pre-check.
    Open();
    EXPECT_EQ(dlg.SourceListIndex(), 3);
    EXPECT_EQ(dlg.EgsPerA, "Λαμία");
    dlg.ChooseTargetList(3);
    dlg.EgsPer = "Αθήναι";
    EXPECT_TRUE(dlg.Confirm(wb, table));
    // With the grid on both sides two lookups are needed, and their results must stay apart: 12
    // for the source, 7 for the target.
    EXPECT_EQ(ini().Kod, 12);
    EXPECT_EQ(fin().Kod, 7);
}

TEST_F(SystemDialogTest, Wgs84TakesASheetOnlyWhenOneIsChosen) {
    Open();
    dlg.ChooseSourceList(4);
    EXPECT_EQ(dlg.SourcePanel(), SystemPanel::Wgs84);
    dlg.ChooseTargetList(3);
    dlg.EgsPer = "Λαμία";
    EXPECT_TRUE(dlg.Confirm(wb, table)) << "WGS84 to the grid needs no sheet of its own";
    EXPECT_EQ(ini().Kind, skWgs84);
    EXPECT_EQ(ini().Kod, 0);
    // Without a sheet the second line of the heading is a single blank; with one it shows the area
    // and its number.
    EXPECT_EQ(Bands(), (V{"WGS84\r ", "EΓΣA\r(Λαμία[12] )"}));

    dlg.ChooseTargetList(0);
    dlg.EgsPerA = "Αθήναι";
    EXPECT_TRUE(dlg.Confirm(wb, table));
    EXPECT_EQ(ini().Kod, 7);
    EXPECT_EQ(ini().Periox, "Αθήναι");
    Open();
    EXPECT_EQ(dlg.SourceListIndex(), 4);
    EXPECT_EQ(dlg.EgsPerA, "Αθήναι");
    // The previous Confirm stored sheet 7. Emptying the list must reset that number to 0, or the
    // old sheet would stay in force unseen.
    dlg.EgsPerA.clear();
    EXPECT_TRUE(dlg.Confirm(wb, table));
    EXPECT_EQ(ini().Kod, 0) << "no sheet chosen: none kept";
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(SystemDialogTest, Tm07AndHtrs07HaveTheirPanelAndAnOptionalSheet) {
    Open();
    dlg.ChooseSourceList(5);
    EXPECT_EQ(dlg.SourcePanel(), SystemPanel::Hepos);
    dlg.ChooseTargetList(6);
    EXPECT_EQ(dlg.TargetPanel(), SystemPanel::Hepos);
    dlg.ChooseTargetList(3);
    dlg.EgsPer = "Λαμία";
    EXPECT_TRUE(dlg.Confirm(wb, table));
    EXPECT_EQ(ini().Kind, skTm07);
    EXPECT_EQ(ini().Kod, 0);
    EXPECT_EQ(Bands(), (V{"TM07\r ", "EΓΣA\r(Λαμία[12] )"}));

    // HTRS07 to Hatt through the sheet of the area.
    dlg.ChooseSourceList(6);
    dlg.EgsPerA = "Αθήναι";
    dlg.ChooseTargetList(2);
    EXPECT_TRUE(dlg.Confirm(wb, table));
    EXPECT_EQ(ini().Kind, skHtrs07);
    EXPECT_EQ(ini().Kod, 7);
    Open();
    EXPECT_EQ(dlg.SourceListIndex(), 6);
    EXPECT_EQ(dlg.EgsPerA, "Αθήναι");
    // The list position and the stored choice are numbered differently: the empty entry is last in
    // the list, at 7, while SourceChoice is 0 for it.
    dlg.ChooseSourceList(7);
    EXPECT_EQ(dlg.SourceChoice, 0) << "the empty entry";
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(SystemDialogTest, AGridTargetWithoutASheetWarnsAfterStoringTheKinds) {
    Open();
    dlg.ChooseSourceList(1);
    dlg.ChooseTargetList(3);
    EXPECT_FALSE(dlg.Confirm(wb, table));
    ASSERT_EQ(prompter.Texts(), V{"Δεν έχει οριστεί το φύλο χάρτου"});
    EXPECT_EQ(prompter.shown[0].icon, IconKind::Warning);
    EXPECT_EQ(prompter.shown[0].buttons, ButtonSet::Cancel);
    // The kinds are stored before the sheet is asked for, so they persist although Confirm
    // returned false. With both systems empty, by contrast, it gives up before storing.
    EXPECT_EQ(ini().Kind, skBessel);
    EXPECT_EQ(fin().Kind, skEgsa);
    EXPECT_EQ(table.findCalls, 0);
    EXPECT_FALSE(hg().Visible()) << "headings not rebuilt";
    EXPECT_TRUE(wb.AntisActEnabled());
    Open();
    EXPECT_EQ(dlg.TargetPanel(), SystemPanel::Grid) << "reopening shows the stored kind";
}

TEST_F(SystemDialogTest, TheGridGoesWithoutASheetOnlyWhereNoSheetPolynomialIsPassed) {
    // List indices: 0 UTM, 1 BESSEL, 2 HATT, 3 grid, 4 WGS84, 5 TM07, 6 HTRS07.
    struct Case {
        int source, target;
        bool accepted;
    };
    // The accepted pairs join the grid (3) with WGS84, TM07 or HTRS07 in either direction. The
    // grid paired with UTM, BESSEL, HATT or itself is refused without a sheet.
    const Case cases[] = {
        {3, 5, true},  {5, 3, true},  {3, 6, true},  {6, 3, true},  {3, 4, true},  {4, 3, true},
        {3, 0, false}, {1, 3, false}, {3, 2, false}, {3, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "list " << c.source << " -> " << c.target);
        SetSystems(skEgsa, 0, skEgsa);
        wb.Sets().InitialSet.Kod = wb.Sets().FinalSet.Kod = 12;  // a sheet from before, to be forgotten
        // The prompter lives through the whole loop, so messages from an earlier refused pair must
        // go before this pair is judged.
        prompter.shown.clear();
        Open();
        dlg.ChooseSourceList(c.source);
        dlg.ChooseTargetList(c.target);
        // Cleared after Open, since loading may have put a stored area back into the lists.
        dlg.EgsPerA.clear();
        dlg.EgsPer.clear();
        // The question asked in advance must agree with what Confirm then does.
        EXPECT_EQ(dlg.GridSheetNeeded(), !c.accepted);
        EXPECT_EQ(dlg.Confirm(wb, table), c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(prompter.shown.empty());
            EXPECT_EQ(ini().Kod, 0);
            EXPECT_EQ(fin().Kod, 0);
            EXPECT_TRUE(hg().Visible());
        } else {
            EXPECT_EQ(prompter.Texts(), V{"Δεν έχει οριστεί το φύλο χάρτου"});
        }
    }
    EXPECT_EQ(table.findCalls, 0);
}

TEST_F(SystemDialogTest, KindsAndZonesTheListsDoNotOfferShowAsNone) {
    SetSystems(kUnknownSystemKind, 6, kUnknownSystemKind);
    Open();
    EXPECT_EQ(dlg.SourceChoice, 0);
    EXPECT_EQ(dlg.TargetChoice, 0);
    // The second and last arguments end up as Lo of the initial and the final set: zone 6 has no
    // list entry, zone -3 has one.
    SetSystems(skUTM, 6, skUTM, 0, -3);
    Open();
    EXPECT_EQ(dlg.ComboUTM, "") << "zone +6 is not in the list";
    EXPECT_EQ(dlg.ComboUTMb, "-3");
    EXPECT_TRUE(dlg.Confirm(wb, table));
    EXPECT_EQ(ini().Lo, 6) << "no zone chosen keeps the stored one";
    EXPECT_EQ(fin().Lo, -3);
}

}  // namespace
}  // namespace tessaro::model_test
