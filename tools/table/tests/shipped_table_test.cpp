// The table file the build ships, read as an installation reads it.
#include "core/conversion_chain.h"
#include "core/egsa_to_hatt.h"
#include "core/hatt_to_egsa.h"
#include "core/system_kind.h"
#include "core/syst_type.h"
#include "core/testing/scripted_prompter.h"
#include "data/table/coef_table.h"
#include "data/table/doubtful_sheets.h"
#include "data/table/egsa_table_loader.h"
#include "data/table/sheet_lookup.h"
#include "data/table/sheet_suggestion.h"
#include "core/bessel_constants.h"
#include "core/system_kind.h"
#include "data/table/table_key.h"
#include "data/text/text_file.h"
#include "tools/table/plain_table_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace tessaro {
namespace {

// Loads the table once for the suite, because several tests sweep all its rows. The tests share
// table_ and its current position, which the Locate calls move, so a test has to locate a row
// itself before it relies on the position.
class ShippedTable : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        table_ = new CoefTable;
        testing::ScriptedPrompter prompter;
        result_ = LoadEgsaTable(*table_, TESSARO_BIN_DIR, prompter);
        // The prompter ends with this function, so its texts are copied out for the test that
        // expects a silent load.
        messages_ = prompter.Texts();
    }
    static void TearDownTestSuite() { delete table_; }

    static CoefTable* table_;
    static TableLoadResult result_;
    static std::vector<std::string> messages_;
};

CoefTable* ShippedTable::table_ = nullptr;
// Starts at a failure status, so the load test can pass only after SetUpTestSuite has stored a
// real result.
TableLoadResult ShippedTable::result_{TableLoadStatus::ReadProblem};
std::vector<std::string> ShippedTable::messages_;

TEST_F(ShippedTable, DecodesBackToTheCommittedPlainTable) {
    const auto key = ReadTableKeyFile(std::string(TESSARO_BIN_DIR) + "/Egsa_Enc.Key");
    ASSERT_EQ(key.status, TableKeyStatus::Ok);
    // Compared as bytes, so comment lines, line ends and the spelling of numbers have to match as
    // well as the values.
    EXPECT_EQ(DecodeTableFile(ReadFileBytes(std::string(TESSARO_BIN_DIR) + "/Egsa_Enc.Dat"), *key.key),
              ReadFileBytes(TESSARO_PLAIN_TABLE));
}

TEST_F(ShippedTable, LoadsAll390SheetsWithUniqueCodes) {
    EXPECT_EQ(result_.status, TableLoadStatus::Loaded);
    EXPECT_TRUE(messages_.empty());
    ASSERT_EQ(table_->RowCount(), 390u);
    // The area list holds one entry more than the table has rows: 390 + 1.
    EXPECT_EQ(table_->ComboPeriox().size(), 391u);
    std::set<std::int32_t> codes;
    for (std::size_t i = 0; i < table_->RowCount(); ++i) codes.insert(table_->RowAt(i).kod);
    // 390 different whole numbers with 1 as the lowest and 390 as the highest leave no gap in the
    // codes.
    EXPECT_EQ(codes.size(), 390u);
    EXPECT_EQ(*codes.begin(), 1);
    EXPECT_EQ(*codes.rbegin(), 390);
}

TEST_F(ShippedTable, PiraeusSheetTakesItsOriginToThePublishedGridPoint) {
    testing::ScriptedPrompter prompter;
    SystType finalSet;
    ASSERT_TRUE(FindSheet(*table_, "Αθήναι-Πειραιεύς", finalSet, prompter));
    // 37°45' is 37 + 45/60 = 37.75 and -0°15' is -0.25. Both are exact in binary, so plain
    // equality works here.
    EXPECT_EQ(finalSet.Fo, 37.75L);
    EXPECT_EQ(finalSet.Lo, -0.25L);
    EXPECT_EQ(finalSet.Periox, "Αθήναι-Πειραιεύς");

    real x = 0, y = 0;
    // At Hatt 0, 0 the terms in x and y vanish, so the result is the two constant coefficients
    // alone.
    HattToEgsa(x, y, 0, 0, 0, static_cast<real>(finalSet.Kod), table_, prompter);
    EXPECT_NEAR(x, 452996.01L, 0.0005L);
    EXPECT_NEAR(y, 4178032.26L, 0.0005L);

    // 10 km east and north: the whole polynomial, against the published
    // terms summed here in the same order.
    HattToEgsa(x, y, 10000, 10000, 0, static_cast<real>(finalSet.Kod), table_, prompter);
    // x², xy and y² are each 1e8 here. The east sum is 452996.01 + 9996.362 + 57.472 - 0.007 -
    // 0.011 - 0.028 = 463049.798. The smallest second-order term in either sum is 5 mm, ten times
    // the tolerance, so losing one would show.
    const real e = 452996.01L + 0.9996362L * 10000 + 0.0057472L * 10000 - 7.00e-11L * 1e8L - 1.10e-10L * 1e8L -
                   2.80e-10L * 1e8L;
    const real n = 4178032.26L - 0.0057297L * 10000 + 0.9996069L * 10000 - 5.00e-11L * 1e8L + 8.00e-10L * 1e8L -
                   8.70e-10L * 1e8L;
    EXPECT_NEAR(x, e, 0.0005L);
    EXPECT_NEAR(y, n, 0.0005L);
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(ShippedTable, ListsAreasInGreekOrderWithAccentedNamesAmongTheirLetters) {
    // Locating the row sets the current position that the next line dereferences. In UTF-8 byte
    // order Ά sorts before Α, which would put Άγναντα ahead of Αγιόφυλλον, so these neighbours
    // show that accents do not decide the order.
    ASSERT_TRUE(table_->LocateByArea("Αγιόφυλλον"));
    const std::size_t p = *table_->CurrentPosition();
    EXPECT_EQ(table_->RowAt(p + 1).periox, "Άγναντα");
    EXPECT_EQ(table_->RowAt(p + 2).periox, "Άγραφα");
    EXPECT_EQ(table_->RowAt(p + 3).periox, "Αγρίνιον");
    EXPECT_EQ(table_->RowAt(table_->RowCount() - 1).periox, "Ψαχνά");
}

TEST_F(ShippedTable, EveryDoubtfulSheetIsInTheTable) {
    ASSERT_EQ(DoubtfulSheets().size(), 6u);
    // The list and the table are joined by area name alone, so a spelling that differs in one of
    // them fails here.
    for (const auto& s : DoubtfulSheets()) EXPECT_TRUE(table_->LocateByArea(s.area)) << s.area;
}

// A point near each sheet's origin is offered that sheet, among at most six
// of the same origin.
TEST_F(ShippedTable, EverySheetIsSuggestedForAPointNearItsOrigin) {
    std::size_t most = 0;
    for (std::size_t i = 0; i < table_->RowCount(); ++i) {
        const CoefRow row = table_->RowAt(i);
        const auto origin = RowOrigin(row);
        ASSERT_TRUE(origin) << row.periox;
        SystType point;
        point.Kind = skBessel;
        // The coordinate arrays are filled from index 1, so the single point is X[1], Y[1].
        point.Resize(1);
        point.X[1] = origin->Fo() + 0.2L;  // 12' north-east of the origin: still its block
        // Lo is counted from the Athens meridian, so kAthens is added to get the point's
        // longitude. For Lo = -0.25 the point lies 0.05° west of Athens.
        point.Y[1] = bessel::kAthens + origin->Lo() + 0.2L;
        const auto sheets = SuggestSheets(*table_, point).Sheets();
        // Matched by kod, since row is a copy and its address is never that of a suggested row.
        EXPECT_NE(std::find_if(sheets.begin(), sheets.end(), [&](const CoefRow* r) { return r->kod == row.kod; }),
                  sheets.end()) << row.periox;
        for (const CoefRow* r : sheets) EXPECT_EQ(RowOrigin(*r), origin) << row.periox << " / " << r->periox;
        most = std::max(most, sheets.size());
    }
    // An equality, so at least one origin has to be shared by six sheets; a lookup that cut its
    // list short would fail.
    EXPECT_EQ(most, 6u);
}

// Hatt -> grid -> Hatt over each sheet and its margins (+-30 km about the
// origin, every kilometre), on every row of the table, the doubtful ones too.
TEST_F(ShippedTable, GridInverseUndoesEverySheetsPolynomialWithinATenthOfAMillimetre) {
    real worst = 0;
    int mostRounds = 0;
    for (std::size_t r = 0; r < table_->RowCount(); ++r) {
        const std::int32_t code = table_->RowAt(r).kod;
        SheetCoefficients k;
        ASSERT_TRUE(table_->LocateSheetByCode(code, k));
        const SheetPolynomialInverse inverse(k);
        // 61 steps on each axis give 3721 points a sheet. Multiples of 1000 are exact in floating
        // point, so the loop does reach +30000.
        for (real x = -30000; x <= 30000; x += 1000) {
            for (real y = -30000; y <= 30000; y += 1000) {
                real gx, gy, bx, by;
                ApplySheetPolynomial(k, x, y, gx, gy);
                // Apply takes its outputs first, while ApplySheetPolynomial takes them last. It
                // returns the number of rounds used, and the highest is checked after the sweep.
                mostRounds = std::max(mostRounds, inverse.Apply(bx, by, gx, gy));
                const real off = std::max(std::fabs(bx - x), std::fabs(by - y));
                // Stops at the first bad point and names it; the tighter bound on worst is checked
                // once, after all sheets.
                ASSERT_LT(off, 1e-4L) << "sheet " << code << " at " << x << ", " << y;
                worst = std::max(worst, off);
            }
        }
    }
    EXPECT_LT(worst, 1e-6L);  // Newton's last step is far below its stopping change
    EXPECT_LE(mostRounds, 5);
}

// The same through the chain, as the inverse check runs it: a Hatt job on a
// sheet's origin converted to the grid and back, on every row.
TEST_F(ShippedTable, HattToGridAndBackThroughTheChainOnEverySheet) {
    testing::ScriptedPrompter prompter;
    ConversionState state;
    Converter converter(state, prompter, table_);
    state.ShowIntermediate = false;
    std::vector<std::pair<real, real>> points;
    // Nine values on each axis, 7.5 km apart, make 81 points.
    for (real x = -30000; x <= 30000; x += 7500)
        for (real y = -30000; y <= 30000; y += 7500) points.emplace_back(x, y);
    state.PrepareSets(static_cast<std::int32_t>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        // points counts from 0 and the sets from 1. The coordinates are written once, and the loop
        // over the rows changes only kinds, origins and the sheet code.
        state.InitialSet.X[i + 1] = points[i].first;
        state.InitialSet.Y[i + 1] = points[i].second;
    }
    for (std::size_t r = 0; r < table_->RowCount(); ++r) {
        SystType grid;
        grid.Kind = skEgsa;
        // SelectSheet fills grid from the row the table stands on, so the row has to be located
        // first.
        ASSERT_TRUE(table_->LocateByCode(table_->RowAt(r).kod));
        SelectSheet(*table_, grid, prompter);
        state.InitialSet.Kind = skHatt;
        state.InitialSet.Fo = grid.Fo;
        state.InitialSet.Lo = grid.Lo;
        state.FinalSet.Kind = skEgsa;
        state.FinalSet.Fo = grid.Fo;
        state.FinalSet.Lo = grid.Lo;
        state.FinalSet.Kod = grid.Kod;
        ASSERT_TRUE(converter.ConvertChain(state.InitialSet, state.FinalSet));

        state.InverseSet.Kind = skHatt;
        state.InverseSet.Fo = grid.Fo;
        state.InverseSet.Lo = grid.Lo;
        // The way back starts from the computed FinalSet, whose Kod still names the sheet;
        // InverseSet is given only its kind and origin.
        ASSERT_TRUE(converter.ConvertChain(state.FinalSet, state.InverseSet));
        for (std::size_t i = 1; i <= points.size(); ++i) {
            ASSERT_NEAR(state.InverseSet.X[i], state.InitialSet.X[i], 1e-4L) << grid.Periox;
            ASSERT_NEAR(state.InverseSet.Y[i], state.InitialSet.Y[i], 1e-4L) << grid.Periox;
        }
    }
    EXPECT_TRUE(prompter.shown.empty());
}

}  // namespace
}  // namespace tessaro
