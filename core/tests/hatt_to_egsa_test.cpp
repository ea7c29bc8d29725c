/*
 * Runs HattToEgsa against a fake sheet table and checks both the coordinates it gives and the
 * warnings it raises. Each test puts polynomial coefficients under sheet codes, converts one or
 * two points, then looks at the results, at the codes that were looked up or at what the scripted
 * prompter recorded. A code without a sheet and a null table must end alike: one warning and an
 * unchanged point.
 */
#include "core/hatt_to_egsa.h"
#include "core/testing/scripted_prompter.h"
#include "fake_sheet_source.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

const char* const kNoSheet = "Εχει δοθει κωδικός που δεν αντιστοιχει σε κανένα φύλλο χάρτου";

class HattToEgsaTest : public ::testing::Test {
protected:
    testing::ScriptedPrompter prompter;
    testing::FakeSheetSource table;

    void Convert(real x, real y, real code, real& gx, real& gy) {
        // The point is converted in place, so the written gx must not feed into gy. In the
        // quadratic test that mistake would give 9 * 2000 * 1e-6 = 0.018 for gy instead of 2.
        gx = x;
        gy = y;
        HattToEgsa(gx, gy, gx, gy, 0, code, &table, prompter);
    }
};

TEST_F(HattToEgsaTest, IdentityAndShift) {
    table.sheets[11] = testing::FakeSheetSource::Identity();
    SheetCoefficients shift = testing::FakeSheetSource::Identity();
    shift.a[0] = 450000;
    shift.b[0] = 4200000;
    table.sheets[12] = shift;

    real gx, gy;
    Convert(-12345.678L, 23456.789L, 11, gx, gy);
    EXPECT_EQ(gx, -12345.678L);
    EXPECT_EQ(gy, 23456.789L);
    Convert(-12345.678L, 23456.789L, 12, gx, gy);
    EXPECT_EQ(gx, 450000 - 12345.678L);
    EXPECT_EQ(gy, 4200000 + 23456.789L);
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(HattToEgsaTest, QuadraticTermsUseMetresAsTheyCome) {
    SheetCoefficients k;
    k.a[3] = 1e-6L;  // X^2
    k.a[4] = 2e-6L;  // Y^2
    k.b[5] = 1e-6L;  // X*Y
    table.sheets[5] = k;
    real gx, gy;
    Convert(1000, 2000, 5, gx, gy);
    // 1e-6 * 1000^2 = 1 and 2e-6 * 2000^2 = 8; the cross term gives 1e-6 * 1000 * 2000 = 2.
    EXPECT_NEAR(gx, 1.0L + 8.0L, 1e-12L);
    EXPECT_NEAR(gy, 2.0L, 1e-12L);
}

TEST_F(HattToEgsaTest, CodeIsTruncatedTowardZero) {
    table.sheets[2] = testing::FakeSheetSource::Identity();
    table.sheets[-2] = testing::FakeSheetSource::Identity();
    real gx, gy;
    Convert(1, 2, 2.9L, gx, gy);
    Convert(1, 2, -2.9L, gx, gy);
    // Flooring would look up -3 for -2.9, and rounding would look up 3 for 2.9.
    EXPECT_EQ(table.lookups, (std::vector<std::int32_t>{2, -2}));
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(HattToEgsaTest, UnknownCodeWarnsAndLeavesThePoint) {
    table.sheets[1] = testing::FakeSheetSource::Identity();
    real gx, gy;
    Convert(123.5L, -77.25L, 0, gx, gy);
    EXPECT_EQ(gx, 123.5L);
    EXPECT_EQ(gy, -77.25L);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, kNoSheet);
    EXPECT_EQ(prompter.shown[0].icon, IconKind::Warning);
    EXPECT_EQ(prompter.shown[0].buttons, ButtonSet::Cancel);
}

TEST_F(HattToEgsaTest, NoTableAtAllWarnsLikeAnUnknownCode) {
    real gx = 5, gy = 6;
    HattToEgsa(gx, gy, gx, gy, 0, 1, nullptr, prompter);
    EXPECT_EQ(gx, 5);
    EXPECT_EQ(gy, 6);
    EXPECT_EQ(prompter.Texts(), (std::vector<std::string>{kNoSheet}));
}

}  // namespace
}  // namespace tessaro
