/*
 * Checks the way from the EGSA grid back to sheet coordinates, first for the polynomial's inverse
 * alone and then for the whole step. Known sheet points go through the forward polynomial, and the
 * inverse has to return them within a small tolerance and a few rounds. Where no sheet point
 * exists, the inverse must use up its rounds and give NaN. The step is run against a fake table,
 * which shows the code it looked up, and a scripted prompter, which shows the warning it gave.
 */
#include "core/egsa_to_hatt.h"
#include "core/hatt_to_egsa.h"
#include "core/testing/scripted_prompter.h"
#include "fake_sheet_source.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tessaro {
namespace {

const char* const kNoSheet = "Εχει δοθει κωδικός που δεν αντιστοιχει σε κανένα φύλλο χάρτου";

// Index 0 is the constant, 1 goes with x, 2 with y and 3 with x squared; the last two are the
// other quadratic terms. Row a gives grid X, row b grid Y.
SheetCoefficients Sheet(std::array<real, 6> a, std::array<real, 6> b) {
    SheetCoefficients k;
    k.a = a;
    k.b = b;
    return k;
}

// Forward then back, over a sheet and its margins.
TEST(SheetPolynomialInverse, UndoesThePolynomialOfEachKindOfSheet) {
    struct Case {
        const char* what;
        SheetCoefficients k;
    };
    const Case cases[] = {
        {"identity", Sheet({0, 1, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0})},
        {"shift and rotation only",
         Sheet({452996.01L, 0.9996362L, 0.0057472L, 0, 0, 0}, {4178032.26L, -0.0057297L, 0.9996069L, 0, 0, 0})},
        {"a published sheet",
         Sheet({452996.01L, 0.9996362L, 0.0057472L, -7.0e-11L, -1.1e-10L, -2.8e-10L},
               {4178032.26L, -0.0057297L, 0.9996069L, -5.0e-11L, 8.0e-10L, -8.7e-10L})},
        // Quadratic terms a thousand times those of the table: still one
        // preimage within the margins, a few more rounds.
        {"strongly curved",
         Sheet({500000, 0.9996L, 0.0057L, -7.0e-8L, -1.1e-7L, -2.8e-7L},
               {4200000, -0.0057L, 0.9996L, -5.0e-8L, 8.0e-7L, -8.7e-7L})},
    };
    for (const Case& c : cases) {
        const SheetPolynomialInverse inverse(c.k);
        real worst = 0;
        int mostRounds = 0;
        // 25 values on each axis, 625 points for each sheet. The steps are whole numbers, so both
        // ends are reached exactly.
        for (real x = -30000; x <= 30000; x += 2500) {
            for (real y = -30000; y <= 30000; y += 2500) {
                real gx, gy, bx, by;
                ApplySheetPolynomial(c.k, x, y, gx, gy);
                // Apply returns the rounds it took and writes the sheet point to its first two
                // arguments; the largest count over the sheet is kept.
                mostRounds = std::max(mostRounds, inverse.Apply(bx, by, gx, gy));
                worst = std::max({worst, std::fabs(bx - x), std::fabs(by - y)});
            }
        }
        EXPECT_LT(worst, 1e-7L) << c.what;
        EXPECT_LE(mostRounds, 6) << c.what;
    }
}

TEST(SheetPolynomialInverse, APointWithoutAPreimageHasNoResult) {
    struct Case {
        const char* what;
        SheetCoefficients k;
        real gx, gy;
    };
    // In the first case x^2 + x/1000 is lowest at x = -1/2000, where it is -1/4e6, so a grid X of
    // -5 is out of reach. In the second the linear terms are all zero and cannot be inverted.
    const Case cases[] = {
        // grid X = x^2 + x/1000: nothing reaches a grid X below -1/4e6.
        {"outside the folded sheet", Sheet({0, 1e-3L, 0, 1, 0, 0}, {0, 0, 1, 0, 0, 0}), -5, 7},
        {"no linear part", Sheet({0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 1, 0}), 5, 7},
    };
    for (const Case& c : cases) {
        // Starting from 1 shows that Apply itself wrote the NaN.
        real x = 1, y = 1;
        EXPECT_EQ(SheetPolynomialInverse(c.k).Apply(x, y, c.gx, c.gy), kGridInverseRoundLimit) << c.what;
        EXPECT_TRUE(std::isnan(x)) << c.what << ": x " << x;
        EXPECT_TRUE(std::isnan(y)) << c.what << ": y " << y;
    }
}

TEST(EgsaToHattStep, FetchesTheSheetOfTheTruncatedCodeAndInvertsIt) {
    testing::ScriptedPrompter prompter;
    testing::FakeSheetSource table;
    const SheetCoefficients k =
        Sheet({452996.01L, 0.9996362L, 0.0057472L, -7.0e-11L, -1.1e-10L, -2.8e-10L},
              {4178032.26L, -0.0057297L, 0.9996069L, -5.0e-11L, 8.0e-10L, -8.7e-10L});
    table.sheets[86] = k;
    real gx, gy;
    ApplySheetPolynomial(k, 12345.678L, -23456.789L, gx, gy);
    real x = gx, y = gy;
    // The same variables serve as input and output, so the step must work in place. Code 86.9 has
    // to be cut to 86; rounding would ask for 87, which is not in the table.
    EgsaToHatt(x, y, x, y, 0, 86.9L, &table, prompter);
    EXPECT_NEAR(x, 12345.678L, 1e-7L);
    EXPECT_NEAR(y, -23456.789L, 1e-7L);
    EXPECT_EQ(table.lookups, std::vector<std::int32_t>{86});
    EXPECT_TRUE(prompter.shown.empty());

    // A code without a sheet, or no table: the forward step's warning, the
    // point unchanged.
    for (SheetCoefficientSource* source : {static_cast<SheetCoefficientSource*>(&table),
                                           static_cast<SheetCoefficientSource*>(nullptr)}) {
        prompter.shown.clear();
        x = 470000.5L;
        y = 4160000.25L;
        EgsaToHatt(x, y, x, y, 0, 7, source, prompter);
        EXPECT_EQ(x, 470000.5L);
        EXPECT_EQ(y, 4160000.25L);
        // Guards the indexing of shown[0] below.
        ASSERT_EQ(prompter.shown.size(), 1u);
        EXPECT_EQ(prompter.shown[0].text, kNoSheet);
        EXPECT_EQ(prompter.shown[0].buttons, ButtonSet::Cancel);
    }
}

}  // namespace
}  // namespace tessaro
