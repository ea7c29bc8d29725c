/*
 * Checks how CoefTable orders its rows, finds them by code or by area name, and hands out a
 * sheet's coefficients. A lookup has lasting effects: when it succeeds it selects the order
 * belonging to its key and moves the current row. The calls within one test therefore build on
 * each other, and their order matters.
 */
#include "data/table/coef_table.h"

#include "data/testing/printers.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

// intkod is kept different from kod, so a lookup that compared the wrong one of the two would
// fail.
CoefRow Row(std::int32_t kod, std::string periox, double a0 = 0) {
    CoefRow r;
    r.intkod = kod + 1000;
    r.f = "38o 15";
    r.l = "-0o 30";
    r.kod = kod;
    r.periox = std::move(periox);
    r.a[0] = a0;
    r.a[1] = 1;
    r.b[2] = 1;
    return r;
}

// Reads through RowAt, so the codes come in the order now active, not in the order of adding.
std::vector<std::int32_t> ListedCodes(const CoefTable& t) {
    std::vector<std::int32_t> codes;
    for (std::size_t i = 0; i < t.RowCount(); ++i) codes.push_back(t.RowAt(i).kod);
    return codes;
}

class CoefTableTest : public ::testing::Test {
protected:
    // The rows are added as 30, 10, 20, 5, which is neither the area order (10, 20, 5, 30) nor the
    // code order (5, 10, 20, 30). A table that did not sort would be noticed in both.
    void SetUp() override {
        table.AddRow(Row(30, "Ζάκυνθος"));
        table.AddRow(Row(10, "Άβδηρα"));
        table.AddRow(Row(20, "Αγιά", 1.0));
        table.AddRow(Row(5, "Αγιά", 2.0));  // same name again: found second in periox order
    }
    CoefTable table;
};

TEST_F(CoefTableTest, ListsByAreaNameAfterLoading) {
    EXPECT_EQ(table.ActiveOrder(), CoefOrder::Periox);
    EXPECT_EQ(ListedCodes(table), (std::vector<std::int32_t>{10, 20, 5, 30}));
}

TEST_F(CoefTableTest, LocatingByCodeSwitchesTheOrderAndMovesTheCurrentRow) {
    int changes = 0;
    table.SetOrderChangedHandler([&] { ++changes; });
    ASSERT_TRUE(table.LocateByCode(20));
    EXPECT_EQ(table.ActiveOrder(), CoefOrder::Kod);
    EXPECT_EQ(ListedCodes(table), (std::vector<std::int32_t>{5, 10, 20, 30}));
    // Positions count from 0 in the active order: code 20 stands third in 5, 10, 20, 30.
    EXPECT_EQ(table.CurrentPosition(), 2u);
    EXPECT_EQ(table.Current()->periox, "Αγιά");
    ASSERT_TRUE(table.LocateByCode(30));
    EXPECT_EQ(changes, 1);  // the order switched once

    EXPECT_FALSE(table.LocateByCode(21));
    EXPECT_EQ(table.Current()->kod, 30);  // unchanged by a failed lookup
}

TEST_F(CoefTableTest, LocatingByAreaFindsTheFirstOfEqualNamesExactly) {
    // Puts the table in code order first, where code 5 precedes code 20. Finding 20 next shows
    // that the first of equal names is meant in area order, where equal names keep the order of
    // adding.
    table.LocateByCode(30);
    ASSERT_TRUE(table.LocateByArea("Αγιά"));
    EXPECT_EQ(table.ActiveOrder(), CoefOrder::Periox);
    EXPECT_EQ(table.Current()->kod, 20);
    EXPECT_EQ(table.Current()->a[0], 1.0);
    EXPECT_FALSE(table.LocateByArea("Αγια"));  // exact: the accent counts
    EXPECT_FALSE(table.LocateByArea("αγιά"));  // and the case
    EXPECT_FALSE(table.LocateByArea("Αγ"));
    EXPECT_EQ(table.Current()->kod, 20);
}

TEST_F(CoefTableTest, ServesTheCoefficientsOfASheetCode) {
    SheetCoefficients c;
    ASSERT_TRUE(table.LocateSheetByCode(5, c));
    EXPECT_EQ(c.a[0], 2.0L);
    EXPECT_EQ(c.a[1], 1.0L);
    EXPECT_EQ(c.b[2], 1.0L);
    EXPECT_EQ(table.Current()->kod, 5);
    EXPECT_FALSE(table.LocateSheetByCode(6, c));
}

TEST(CoefTable, AnEmptyTableHasOnlyTheEmptyAreaEntryAndFindsNothing) {
    CoefTable t;
    // The empty entry belongs to the area list only. No row stands behind it, so locating "" fails
    // below.
    EXPECT_EQ(t.ComboPeriox(), std::vector<std::string>{""});
    EXPECT_FALSE(t.CurrentPosition());
    EXPECT_FALSE(t.LocateByCode(0));
    EXPECT_FALSE(t.LocateByArea(""));
    EXPECT_EQ(t.Current(), nullptr);
}

}  // namespace
}  // namespace tessaro
