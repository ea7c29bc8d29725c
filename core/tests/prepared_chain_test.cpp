// The prepared chain against the steps evaluated one point at a time, for
// every pair of systems the chain serves: the same bits, in both orders of
// work (step by step over all points, or point by point through all steps).
#include "core/bessel_constants.h"
#include "core/conversion_chain.h"
#include "core/hatt_to_egsa.h"
#include "core/prepared_chain.h"
#include "core/system_kind.h"
#include "core/testing/scripted_prompter.h"
#include "core/tests/reference_steps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace tessaro {
namespace {

using bessel::kAthens;

bool SameBits(real a, real b) { return std::memcmp(&a, &b, 10) == 0; }

constexpr std::int32_t kSheetCode = 7;

SheetCoefficients Sheet() {
    SheetCoefficients k;
    k.a = {452318.6642L, 0.99961248L, 0.00412577L, 1.2e-12L, -3.4e-13L, 2.2e-12L};
    k.b = {4233977.4318L, -0.00412566L, 0.99961252L, -8.1e-13L, 1.6e-12L, 4.4e-13L};
    return k;
}

class OneSheet : public SheetCoefficientSource {
public:
    int lookups = 0;
    bool LocateSheetByCode(std::int32_t code, SheetCoefficients& out) override {
        ++lookups;
        if (code != kSheetCode) return false;
        out = Sheet();
        return true;
    }
};

SystType System(int kind) {
    SystType s;
    s.Kind = static_cast<std::int8_t>(kind);
    if (kind == skUTM) s.Lo = 3.0L;
    if (kind == skHatt || kind == skEgsa) {
        s.Fo = 38.25L;
        s.Lo = -0.5L;
    }
    return s;
}

// One point through the plain steps of the chain from `from` to `to`.
void PlainChain(const SystType& from, const SystType& to, real& x, real& y) {
    const real srcFo = static_cast<double>(from.Fo), srcLo = static_cast<double>(from.Lo);
    const real tgtFo = static_cast<double>(to.Fo), tgtLo = static_cast<double>(to.Lo);
    const ChainPlan plan = PlanChain(from.Kind, to.Kind);
    int k = plan.firstSlot;
    for (int j = 0; j < plan.count; ++j, k += plan.stride) {
        real a, b;
        switch (k) {
            case slotUtmToBessel: reference::UtmToBessel(a, b, x, y, srcLo); break;
            case slotBesselToHatt: reference::BesselToHatt(a, b, x, y, tgtFo, tgtLo); break;
            case slotHattToEgsa: ApplySheetPolynomial(Sheet(), x, y, a, b); break;
            case slotHattToBessel: reference::HattToBessel(a, b, x, y, srcFo, srcLo); break;
            default: reference::BesselToUtm(a, b, x, y, tgtLo); break;
        }
        x = a;
        y = b;
    }
}

// Points of the source system about the sheet: from a Bessel cloud.
void SourcePoints(const SystType& from, std::vector<real>& x, std::vector<real>& y) {
    std::uint64_t state = 99;
    for (int i = 0; i < 600; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const real u = static_cast<real>(state >> 11) / 9007199254740992.0L;
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const real v = static_cast<real>(state >> 11) / 9007199254740992.0L;
        real phi = 38.0L + 0.5L * u, lambda = kAthens - 0.75L + 0.5L * v, a = phi, b = lambda;
        if (from.Kind == skUTM) reference::BesselToUtm(a, b, phi, lambda, from.Lo);
        if (from.Kind == skHatt) reference::BesselToHatt(a, b, phi, lambda, from.Fo, from.Lo);
        x.push_back(a);
        y.push_back(b);
    }
}

TEST(PreparedChain, EveryServedPairMatchesThePlainSteps) {
    for (int s = skUTM; s <= skHatt; ++s) {
        for (int t = skUTM; t <= skEgsa; ++t) {
            if (s == skBessel && t == skBessel) continue;
            const SystType from = System(s), to = System(t);
            std::vector<real> x, y;
            SourcePoints(from, x, y);
            std::vector<real> px = x, py = y, sx = x, sy = y;

            OneSheet sheets;
            testing::ScriptedPrompter prompter;
            const PreparedChain chain(from, to, kSheetCode, &sheets, prompter);
            ASSERT_EQ(chain.StepCount(), PlanChain(s, t).count);
            chain.Apply(px.data(), py.data(), px.size());
            for (int j = 0; j < chain.StepCount(); ++j) chain.ApplyStep(j, sx.data(), sy.data(), sx.size());

            for (std::size_t i = 0; i < x.size(); ++i) {
                real ex = x[i], ey = y[i];
                PlainChain(from, to, ex, ey);
                ASSERT_TRUE(SameBits(ex, px[i]) && SameBits(ey, py[i]) && SameBits(ex, sx[i]) &&
                            SameBits(ey, sy[i]))
                    << "kinds " << s << " -> " << t << ", point " << i;
            }
            EXPECT_TRUE(prompter.shown.empty());
            EXPECT_LE(sheets.lookups, 1);
        }
    }
}

TEST(PreparedChain, UnknownSheetWarnsForEveryPointAndLeavesItInHatt) {
    const SystType from = System(skUTM), to = System(skEgsa);
    std::vector<real> x, y;
    SourcePoints(from, x, y);
    std::vector<real> px = x, py = y;
    OneSheet sheets;
    testing::ScriptedPrompter prompter;
    const PreparedChain chain(from, to, kSheetCode + 1, &sheets, prompter);
    chain.Apply(px.data(), py.data(), px.size());

    ASSERT_EQ(prompter.shown.size(), x.size());
    EXPECT_EQ(prompter.shown.front().text, "Εχει δοθει κωδικός που δεν αντιστοιχει σε κανένα φύλλο χάρτου");
    EXPECT_EQ(prompter.shown.front().buttons, ButtonSet::Cancel);
    SystType hatt = System(skHatt);
    for (std::size_t i = 0; i < x.size(); ++i) {
        real ex = x[i], ey = y[i];
        PlainChain(from, hatt, ex, ey);
        ASSERT_TRUE(SameBits(ex, px[i]) && SameBits(ey, py[i])) << "point " << i;
    }
}

}  // namespace
}  // namespace tessaro
