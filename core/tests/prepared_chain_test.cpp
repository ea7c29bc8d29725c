// The prepared chain against the plain steps evaluated one point at a time,
// for every pair of systems the chain serves, in every zone and on several
// sheets: within 1e-9 m (1e-14 degree for Bessel results), and the same bits
// in both orders of work (step by step over all points, or point by point
// through all steps).
#include "core/bessel_constants.h"
#include "core/conversion_chain.h"
#include "core/hatt_to_egsa.h"
#include "core/prepared_chain.h"
#include "core/egsa_to_hatt.h"
#include "core/system_kind.h"
#include "core/testing/scripted_prompter.h"
#include "core/tests/reference_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace tessaro {
namespace {

using bessel::kAthens;

bool SameBits(real a, real b) { return std::memcmp(&a, &b, 10) == 0; }

bool Agree(real expected, real got, real tolerance) { return std::fabs(expected - got) <= tolerance; }

real Tolerance(int kind) { return kind == skBessel ? 1e-14L : 1e-9L; }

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

struct SheetOrigin {
    real fo, lo;
};
// Sheet origins over the country, Lo from the Athens meridian.
constexpr SheetOrigin kSheets[] = {{38.25L, -0.5L}, {35.25L, 1.75L}, {40.75L, -2.25L}, {37.0L, 0.0L}};
constexpr real kZones[] = {-3.0L, 0.0L, 3.0L};

SystType System(int kind, real zone = 3.0L, SheetOrigin sheet = kSheets[0]) {
    SystType s;
    s.Kind = static_cast<std::int8_t>(kind);
    if (kind == skUTM) s.Lo = zone;
    if (kind == skHatt || kind == skEgsa) {
        s.Fo = sheet.fo;
        s.Lo = sheet.lo;
    }
    if (kind == skEgsa) s.Kod = kSheetCode;
    return s;
}

// One point through the plain steps of the chain from `from` to `to`.
void PlainChain(const SystType& from, const SystType& to, real& x, real& y) {
    const real srcFo = static_cast<double>(from.Fo), srcLo = static_cast<double>(from.Lo);
    const real tgtFo = static_cast<double>(to.Fo), tgtLo = static_cast<double>(to.Lo);
    const ChainPlan plan = PlanChain(from, to);
    for (int j = 0; j < plan.count; ++j) {
        real a, b;
        switch (plan.steps[static_cast<std::size_t>(j)]) {
            case slotUtmToBessel: reference::UtmToBessel(a, b, x, y, srcLo); break;
            case slotBesselToHatt: reference::BesselToHatt(a, b, x, y, tgtFo, tgtLo); break;
            case slotHattToEgsa: ApplySheetPolynomial(Sheet(), x, y, a, b); break;
            case slotHattToBessel: reference::HattToBessel(a, b, x, y, srcFo, srcLo); break;
            case slotEgsaToHatt: SheetPolynomialInverse(Sheet()).Apply(a, b, x, y); break;
            default: reference::BesselToUtm(a, b, x, y, tgtLo); break;
        }
        x = a;
        y = b;
    }
}

// Points of the source system within half a degree of the sheet origin:
// from a Bessel cloud.
void SourcePoints(const SystType& from, SheetOrigin sheet, int count, std::vector<real>& x, std::vector<real>& y) {
    std::uint64_t state = 99;
    for (int i = 0; i < count; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const real u = static_cast<real>(state >> 11) / 9007199254740992.0L;
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const real v = static_cast<real>(state >> 11) / 9007199254740992.0L;
        real phi = sheet.fo - 0.5L + u, lambda = kAthens + sheet.lo - 0.5L + v, a = phi, b = lambda;
        if (from.Kind == skUTM) reference::BesselToUtm(a, b, phi, lambda, from.Lo);
        if (from.Kind == skHatt || from.Kind == skEgsa) reference::BesselToHatt(a, b, phi, lambda, from.Fo, from.Lo);
        if (from.Kind == skEgsa) ApplySheetPolynomial(Sheet(), a, b, a, b);
        x.push_back(a);
        y.push_back(b);
    }
}

// UTM -> grid, the whole chain, on 4 sheets of 25 000 points: 100 000 points
// of every zone; the other pairs on 2 500 points a sheet.
TEST(PreparedChain, EveryServedPairAgreesWithThePlainSteps) {
  for (real zone : kZones) {
    for (const SheetOrigin& sheet : kSheets) {
      for (int s = skUTM; s <= skEgsa; ++s) {
        for (int t = skUTM; t <= skEgsa; ++t) {
            if (PlanChain(s, t).count == 0) continue;
            if (s != skUTM && t != skUTM && zone != kZones[0]) continue;  // the zone plays no part
            // UTM -> UTM from the zone to the next one.
            const SystType from = System(s, zone, sheet), to = System(t, s == skUTM ? zone - 3.0L : zone, sheet);
            std::vector<real> x, y;
            SourcePoints(from, sheet, s == skUTM && t == skEgsa ? 25000 : 2500, x, y);
            std::vector<real> px = x, py = y, sx = x, sy = y;

            OneSheet sheets;
            testing::ScriptedPrompter prompter;
            const PreparedChain chain(from, to, kSheetCode, &sheets, prompter);
            ASSERT_EQ(chain.StepCount(), PlanChain(from, to).count);
            chain.Apply(px.data(), py.data(), px.size());
            for (int j = 0; j < chain.StepCount(); ++j) chain.ApplyStep(j, sx.data(), sy.data(), sx.size());

            std::size_t i = 0;
            const auto where = [&] {
                return "kinds " + std::to_string(s) + " -> " + std::to_string(t) + ", zone " +
                       std::to_string(static_cast<double>(zone)) + ", sheet " +
                       std::to_string(static_cast<double>(sheet.fo)) + " " +
                       std::to_string(static_cast<double>(sheet.lo)) + ", point " + std::to_string(i);
            };
            for (; i < x.size(); ++i) {
                real ex = x[i], ey = y[i];
                PlainChain(from, to, ex, ey);
                ASSERT_TRUE(Agree(ex, px[i], Tolerance(t))) << "X, prepared against the plain steps; " << where();
                ASSERT_TRUE(Agree(ey, py[i], Tolerance(t))) << "Y, prepared against the plain steps; " << where();
                ASSERT_TRUE(SameBits(px[i], sx[i])) << "X, whole chain against step by step; " << where();
                ASSERT_TRUE(SameBits(py[i], sy[i])) << "Y, whole chain against step by step; " << where();
            }
            EXPECT_TRUE(prompter.shown.empty());
            EXPECT_LE(sheets.lookups, 1);
        }
      }
    }
  }
}

TEST(PreparedChain, UnknownSheetWarnsForEveryPointAndLeavesItInHatt) {
    const SystType from = System(skUTM), to = System(skEgsa);
    std::vector<real> x, y;
    SourcePoints(from, kSheets[0], 600, x, y);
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
        ASSERT_TRUE(Agree(ex, px[i], 1e-9L)) << "X of point " << i;
        ASSERT_TRUE(Agree(ey, py[i], 1e-9L)) << "Y of point " << i;
    }
}

// Far enough out the inverse series give a latitude beyond a pole or a
// longitude beyond the antimeridian: no result, not a wrong angle, on every
// step that ends in angles, whether it is the last one or not.
TEST(PreparedChain, AnglesBeyondThePolesOrTheAntimeridianAreNoResult) {
    struct Case {
        int from, to;
        real x, y;
        bool result;
    } cases[] = {
        {skEgsa, skBessel, 452996.0L, 41780320.0L, false},  // latitude 348 degrees
        {skUTM, skBessel, 200822.347L, 90440582.344L, false},  // latitude 847 degrees
        {skUTM, skHatt, 200822.347L, 90440582.344L, false},   // the Bessel step is an intermediate
        {skUTM, skBessel, 200822.347L, 4405820.344L, true},
        {skEgsa, skBessel, 452996.0L, 4178032.0L, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to) + " at " +
                     std::to_string(static_cast<double>(c.y)));
        OneSheet sheets;
        testing::ScriptedPrompter prompter;
        const PreparedChain chain(System(c.from), System(c.to), kSheetCode, &sheets, prompter);
        real x = c.x, y = c.y;
        chain.Apply(&x, &y, 1);
        EXPECT_EQ(std::isfinite(x) && std::isfinite(y), c.result) << static_cast<double>(x) << " " << static_cast<double>(y);
        if (c.result) {
            EXPECT_LE(std::fabs(x), c.to == skBessel ? 90 : 1e7);
        }
    }
}

}  // namespace
}  // namespace tessaro
