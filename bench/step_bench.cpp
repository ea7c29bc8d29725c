// Points per second of the five conversion steps and of the UTM -> grid chain,
// against PROJ's Transverse Mercator and azimuthal equidistant projections on
// the same points.
#include "bench/step_bench.h"

#include "bench/proj_operation.h"
#include "bench/sample_points.h"
#include "core/bessel_constants.h"
#include "core/conversion_chain.h"
#include "core/hatt_projection.h"
#include "core/hatt_to_egsa.h"
#include "core/hatt_series.h"
#include "core/prepared_chain.h"
#include "core/system_kind.h"
#include "core/tm3_projection.h"
#include "core/tm3_series.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace tessaro::bench {
namespace {

// Turns differences in degrees into approximate metres for max_diff_mm only; no conversion uses
// it.
constexpr double kMetresPerDegree = 111320.0;

// Answers Cancel at once, so a message from the core cannot halt a benchmark to wait for a user.
class SilentPrompter : public Prompter {
public:
    Answer ShowMessage(const std::string&, IconKind, ButtonSet) override { return Answer::Cancel; }
    void ShowSystemDialog() override {}
};

// A plausible sheet polynomial: the grid lies some hundred kilometres off the
// sheet origin, slightly rotated and scaled.
SheetCoefficients BenchSheet() {
    SheetCoefficients k;
    k.a = {452318.6642L, 0.99961248L, 0.00412577L, 1.2e-12L, -3.4e-13L, 2.2e-12L};
    k.b = {4233977.4318L, -0.00412566L, 0.99961252L, -8.1e-13L, 1.6e-12L, 4.4e-13L};
    return k;
}

class OneSheet : public SheetCoefficientSource {
public:
    bool LocateSheetByCode(std::int32_t code, SheetCoefficients& out) override {
        // Any other code leaves out untouched and is reported as not found.
        if (code != kSheetCode) return false;
        out = BenchSheet();
        return true;
    }
};

// iterations() counts the calling thread's own rounds, and each thread goes through the full
// cloud: 100 rounds of 4096 points are 409,600 items.
void CountPoints(benchmark::State& state, std::size_t perIteration) {
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * perIteration));
}

using Step = void (*)(real&, real&, real, real, real, real);

// Times a plain conversion function, called afresh for each point with its parameters. p2 and p1
// are handed on in that order: the sheet origin's latitude and longitude for the Hatt steps, zeros
// for the zone 0 steps. The outputs are allocated before the loop and belong to the calling
// thread, so two threads share only the input.
void RunStep(benchmark::State& state, Step step, const PointCloud& in, real p2, real p1) {
    const std::size_t n = in.x.size();
    std::vector<real> ox(n), oy(n);
    for (auto _ : state) {
        for (std::size_t i = 0; i < n; ++i) step(ox[i], oy[i], in.x[i], in.y[i], p2, p1);
        // Without these calls the compiler could drop the conversions, since nothing reads their
        // results.
        benchmark::DoNotOptimize(ox.data());
        benchmark::DoNotOptimize(oy.data());
        benchmark::ClobberMemory();
    }
    CountPoints(state, n);
}

// A prepared step: any object with Apply(out1, out2, in1, in2).
template <class Prepared>
void RunPrepared(benchmark::State& state, const Prepared& step, const PointCloud& in) {
    // The caller has already built the step object, so its setup is not timed, in contrast to
    // RunStep, where whatever a function derives from its parameters is worked out within the
    // timed calls.
    const std::size_t n = in.x.size();
    std::vector<real> ox(n), oy(n);
    for (auto _ : state) {
        for (std::size_t i = 0; i < n; ++i) step.Apply(ox[i], oy[i], in.x[i], in.y[i]);
        benchmark::DoNotOptimize(ox.data());
        benchmark::DoNotOptimize(oy.data());
        benchmark::ClobberMemory();
    }
    CountPoints(state, n);
}

// Has a loop of its own because HattToEgsa also needs a sheet source and a prompter, which the
// Step signature has no room for.
void RunGridStep(benchmark::State& state) {
    const PointCloud& in = Samples().sheetHatt;
    const std::size_t n = in.x.size();
    std::vector<real> ox(n), oy(n);
    OneSheet sheets;
    SilentPrompter prompter;
    for (auto _ : state) {
        for (std::size_t i = 0; i < n; ++i) {
            HattToEgsa(ox[i], oy[i], in.x[i], in.y[i], 0, kSheetCode, &sheets, prompter);
        }
        benchmark::DoNotOptimize(ox.data());
        benchmark::DoNotOptimize(oy.data());
        benchmark::ClobberMemory();
    }
    CountPoints(state, n);
}

// Converts a whole set through Converter. The state, sheet source and prompter are local, so in
// the two-thread run nothing but the sample points is shared.
void RunChain(benchmark::State& state) {
    const PointCloud& in = Samples().sheetUtm;
    const auto n = static_cast<std::int32_t>(in.x.size());
    ConversionState conversion;
    conversion.ShowIntermediate = false;
    conversion.InitialSet.Kind = skUTM;
    conversion.InitialSet.Lo = 0;
    conversion.FinalSet.Kind = skEgsa;
    conversion.FinalSet.Fo = kSheetFo;
    conversion.FinalSet.Lo = kSheetLo;
    conversion.FinalSet.Kod = kSheetCode;
    // Must come before the points are written. The sets are filled from index 1 to n while the
    // cloud counts from 0, hence the i - 1 below.
    conversion.PrepareSets(n);
    for (std::int32_t i = 1; i <= n; ++i) {
        conversion.InitialSet.X[i] = in.x[i - 1];
        conversion.InitialSet.Y[i] = in.y[i - 1];
    }
    OneSheet sheets;
    SilentPrompter prompter;
    Converter converter(conversion, prompter, &sheets);
    for (auto _ : state) {
        // InitialSet is filled once before the loop and not restored between iterations, so no
        // copying is timed here.
        converter.ConvertChain(conversion.InitialSet, conversion.FinalSet);
        benchmark::ClobberMemory();
    }
    CountPoints(state, static_cast<std::size_t>(n));
}

// The chain prepared once, applied point by point (the batch converter's way).
void RunPreparedChain(benchmark::State& state) {
    // Uses the same points and sheet as RunChain, so the two rates can be set side by side.
    const PointCloud& in = Samples().sheetUtm;
    const std::size_t n = in.x.size();
    SystType source, target;
    source.Kind = skUTM;
    target.Kind = skEgsa;
    target.Fo = kSheetFo;
    target.Lo = kSheetLo;
    OneSheet sheets;
    SilentPrompter prompter;
    // Built outside the loop: the cost of preparing the chain is left out of the rate.
    const PreparedChain chain(source, target, kSheetCode, &sheets, prompter);
    std::vector<real> x(n), y(n);
    for (auto _ : state) {
        // Apply works in place, so x and y must be refilled or the next iteration would convert
        // its own output. The vectors already have the right size, so this copies without
        // allocating, and the copy is timed, as it is in RunProj.
        x = in.x;
        y = in.y;
        chain.Apply(x.data(), y.data(), n);
        benchmark::DoNotOptimize(x.data());
        benchmark::DoNotOptimize(y.data());
        benchmark::ClobberMemory();
    }
    CountPoints(state, n);
}

// PROJ's input in its own units: radians for angles, metres otherwise.
struct ProjInput {
    std::vector<double> x, y;
};

// Swaps the axes as well as the units: the clouds keep phi in x and lambda in y, PROJ wants the
// longitude first. A phi of 38.25 degrees becomes about 0.6676 in y.
ProjInput ProjAngles(const PointCloud& phiLambda) {
    ProjInput p;
    for (std::size_t i = 0; i < phiLambda.x.size(); ++i) {
        p.x.push_back(static_cast<double>(phiLambda.y[i] * bessel::kRho));  // longitude first
        p.y.push_back(static_cast<double>(phiLambda.x[i] * bessel::kRho));
    }
    return p;
}

// The order stays as it is, since the metre clouds already have the easting or X first.
ProjInput ProjMetres(const PointCloud& xy) {
    ProjInput p;
    for (std::size_t i = 0; i < xy.x.size(); ++i) {
        p.x.push_back(static_cast<double>(xy.x[i]));
        p.y.push_back(static_cast<double>(xy.y[i]));
    }
    return p;
}

// Largest distance, in millimetres, between PROJ's result and the expected
// one (metres, or phi/lambda in degrees when `angles`).
double LargestDifferenceMm(const ProjInput& got, const PointCloud& expected, bool angles) {
    // In the angular case the axes are crossed: got holds longitude in x and latitude in y, in
    // radians, while expected holds phi in x and lambda in y, in degrees.
    double worst = 0;
    for (std::size_t i = 0; i < got.x.size(); ++i) {
        double dx, dy;
        if (angles) {
            const double phi = static_cast<double>(expected.x[i]);
            dy = (got.y[i] / static_cast<double>(bessel::kRho) - phi) * kMetresPerDegree;
            // A degree of longitude shortens with the cosine of the latitude: at 38 degrees a
            // difference of 1e-8 degrees is about 1.11 mm northward but only 0.88 mm eastward.
            dx = (got.x[i] / static_cast<double>(bessel::kRho) - static_cast<double>(expected.y[i])) *
                 kMetresPerDegree * std::cos(phi * static_cast<double>(bessel::kRho));
        } else {
            dx = got.x[i] - static_cast<double>(expected.x[i]);
            dy = got.y[i] - static_cast<double>(expected.y[i]);
        }
        worst = std::max(worst, std::hypot(dx, dy) * 1000.0);
    }
    return worst;
}

// The caller names the direction and has the input already in PROJ's units, so neither creating
// the operation nor converting the input is timed. angularOut must be true when the result is
// longitude and latitude, or radians would be compared as metres.
void RunProj(benchmark::State& state, const std::string& definition, PJ_DIRECTION direction,
             const ProjInput& in, const PointCloud& expected, bool angularOut) {
    const ProjOperation operation(definition);
    std::vector<double> x, y;
    for (auto _ : state) {
        x = in.x;
        y = in.y;
        operation.Transform(direction, x, y);
        benchmark::DoNotOptimize(x.data());
        benchmark::DoNotOptimize(y.data());
        benchmark::ClobberMemory();
    }
    CountPoints(state, in.x.size());
    // Uses what the last iteration left in x and y. The expected points come from the core, so the
    // figure is the gap between PROJ and the core.
    state.counters["max_diff_mm"] = LargestDifferenceMm({x, y}, expected, angularOut);
}

// The thread counts 1 and 2 are the ones PrintComparisons looks up; without either, its column
// shows "-".
void RegisterTessaro(const std::string& name, std::function<void(benchmark::State&)> fn) {
    benchmark::RegisterBenchmark(name.c_str(), fn)->UseRealTime()->Threads(1)->Threads(2);
}

// One thread is enough, as the table reads PROJ's rate for one thread only.
void RegisterProj(const std::string& name, std::function<void(benchmark::State&)> fn) {
    benchmark::RegisterBenchmark(name.c_str(), fn)->UseRealTime()->Threads(1);
}

}  // namespace

std::vector<Comparison> RegisterStepBenchmarks() {
    // Builds the points before any timing starts. They are static, so the lambdas that capture
    // them can still use them when they run after this function has returned.
    const SamplePoints& s = Samples();

    RegisterTessaro("step1_UtmToBessel", [&s](benchmark::State& st) {
        RunStep(st, UtmToBessel, s.zoneUtm, 0, 0);
    });
    RegisterTessaro("step2_BesselToHatt", [&s](benchmark::State& st) {
        RunStep(st, BesselToHatt, s.sheetBessel, kSheetFo, kSheetLo);
    });
    RegisterTessaro("step3_HattToEgsa", RunGridStep);
    RegisterTessaro("step4_HattToBessel", [&s](benchmark::State& st) {
        RunStep(st, HattToBessel, s.sheetHatt, kSheetFo, kSheetLo);
    });
    RegisterTessaro("step5_BesselToUtm", [&s](benchmark::State& st) {
        RunStep(st, BesselToUtm, s.zoneBessel, 0, 0);
    });
    RegisterTessaro("chain_UTM_to_EGSA", RunChain);

    RegisterTessaro("prepared_chain_UTM_to_EGSA", RunPreparedChain);
    RegisterTessaro("prepared1_UtmToBessel", [&s](benchmark::State& st) {
        // The temporary is built once per call and lives until RunPrepared returns.
        RunPrepared(st, Tm3Inverse(0), s.zoneUtm);
    });
    RegisterTessaro("prepared2_BesselToHatt", [&s](benchmark::State& st) {
        RunPrepared(st, HattForward(kSheetFo, kSheetLo), s.sheetBessel);
    });
    RegisterTessaro("prepared4_HattToBessel", [&s](benchmark::State& st) {
        RunPrepared(st, HattInverse(kSheetFo, kSheetLo), s.sheetHatt);
    });
    RegisterTessaro("prepared5_BesselToUtm", [&s](benchmark::State& st) {
        RunPrepared(st, Tm3Forward(0), s.zoneBessel);
    });

    RegisterProj("proj_tmerc_inverse", [&s](benchmark::State& st) {
        RunProj(st, ProjZoneTm(), PJ_INV, ProjMetres(s.zoneUtm), s.zoneBessel, true);
    });
    RegisterProj("proj_aeqd_forward", [&s](benchmark::State& st) {
        RunProj(st, ProjSheetAeqd(), PJ_FWD, ProjAngles(s.sheetBessel), s.sheetHatt, false);
    });
    RegisterProj("proj_aeqd_inverse", [&s](benchmark::State& st) {
        RunProj(st, ProjSheetAeqd(), PJ_INV, ProjMetres(s.sheetHatt), s.sheetBessel, true);
    });
    RegisterProj("proj_tmerc_forward", [&s](benchmark::State& st) {
        RunProj(st, ProjZoneTm(), PJ_FWD, ProjAngles(s.zoneBessel), s.zoneUtm, false);
    });
    // The counterpart of both UTM to grid chains stops at the sheet's coordinates and is checked
    // against sheetHatt: the sheet polynomial that follows in the chains has no PROJ step. The
    // direction is PJ_FWD because the pipeline itself inverts its first step.
    RegisterProj("proj_tmerc_inv_aeqd", [&s](benchmark::State& st) {
        RunProj(st, ProjUtmToSheet(), PJ_FWD, ProjMetres(s.sheetUtm), s.sheetHatt, false);
    });

    // The second and third strings must repeat the registered names exactly. The PROJ benchmarks
    // serve twice, for the plain step and for its prepared form, except that step 3 has an empty
    // name and so prints "-" for PROJ and the ratios.
    return {
        {"1 UtmToBessel | tmerc inverse", "step1_UtmToBessel", "proj_tmerc_inverse"},
        {"2 BesselToHatt | aeqd forward", "step2_BesselToHatt", "proj_aeqd_forward"},
        {"3 HattToEgsa | -", "step3_HattToEgsa", ""},
        {"4 HattToBessel | aeqd inverse", "step4_HattToBessel", "proj_aeqd_inverse"},
        {"5 BesselToUtm | tmerc forward", "step5_BesselToUtm", "proj_tmerc_forward"},
        {"UTM->EGSA chain | tmerc inv+aeqd", "chain_UTM_to_EGSA", "proj_tmerc_inv_aeqd"},
        {"prepared 1 | tmerc inverse", "prepared1_UtmToBessel", "proj_tmerc_inverse"},
        {"prepared 2 | aeqd forward", "prepared2_BesselToHatt", "proj_aeqd_forward"},
        {"prepared 4 | aeqd inverse", "prepared4_HattToBessel", "proj_aeqd_inverse"},
        {"prepared 5 | tmerc forward", "prepared5_BesselToUtm", "proj_tmerc_forward"},
        {"prepared chain | tmerc inv+aeqd", "prepared_chain_UTM_to_EGSA", "proj_tmerc_inv_aeqd"},
    };
}

}  // namespace tessaro::bench
