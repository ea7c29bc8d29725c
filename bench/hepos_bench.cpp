// TM07 -> grid and back on one core: the core's 80-bit HEPOS transformation
// against PROJ doing steps 1-3 (tmerc, cart, helmert, cart, tmerc) with the
// correction grids interpolated by the same bilinear code, on the same
// points over the mainland and islands.
#include "bench/hepos_bench.h"

#include "bench/proj_operation.h"
#include "core/hepos_transformation.h"
#include "data/hepos/hepos_grid_files.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

namespace tessaro::bench {
namespace {

// The two tmerc steps differ only in y_0: run inverse, the first takes off a false northing of
// -2,000,000 m, and the last adds none. A TM07 northing of 2,200,000 therefore comes out near
// 4,200,000. The cart steps around helmert are needed because its shift and rotation act on
// geocentric metres, not on angles. The result still lacks the grid correction, which ProjForward
// adds.
const char* const kHelmertPipeline =
    "+proj=pipeline +step +inv +proj=tmerc +lat_0=0 +lon_0=24 +k=0.9996 +x_0=500000 +y_0=-2000000 +ellps=GRS80 "
    "+step +proj=cart +ellps=GRS80 +step +proj=helmert +x=203.437 +y=-73.461 +z=-243.594 +rx=-0.170 +ry=-0.060 "
    "+rz=-0.151 +s=-0.294 +convention=coordinate_frame +step +inv +proj=cart +ellps=GRS80 "
    "+step +proj=tmerc +lat_0=0 +lon_0=24 +k=0.9996 +x_0=500000 +y_0=0 +ellps=GRS80";

constexpr std::size_t kPoints = 20000;

// Loaded on the first call and shared from then on; C++ lets one thread run the initializer while
// others wait, so the two-thread runs use one grid. If loading fails the exception leaves the
// static unset, and the next call tries again.
const HeposCorrectionGrid& Grid() {
    static const HeposCorrectionGrid grid = [] {
        HeposGridLoad load = LoadHeposGrids(TESSARO_HEPOS_GRIDS);
        if (!load.grid) throw std::runtime_error(load.problem);
        return *load.grid;
    }();
    return grid;
}

struct Points {
    std::vector<double> e, n;  // TM07
    std::vector<double> x, y;  // grid, by the core
};

// A fixed seed gives the same cloud on every run with the same library. Samples() is called before
// the timed loops, so neither drawing the points nor loading the grids is counted.
const Points& Samples() {
    static const Points points = [] {
        Points p;
        std::mt19937_64 random(20071);
        std::uniform_real_distribution<double> e(150000, 850000), n(1900000, 2600000);
        while (p.e.size() < kPoints) {
            const double pe = e(random), pn = n(random);
            real x, y;
            // A point the core refuses is dropped and both coordinates are drawn again, so the
            // four arrays stay in step and end with exactly kPoints entries.
            if (!Tm07ToEgsa(Grid(), pe, pn, 0, x, y)) continue;
            p.e.push_back(pe);
            p.n.push_back(pn);
            p.x.push_back(static_cast<double>(x));
            p.y.push_back(static_cast<double>(y));
        }
        return p;
    }();
    return points;
}

// Each thread converts the whole set by itself, so one thread's share is its own iterations times
// 20000: 50 iterations count as 1,000,000 points.
void Count(benchmark::State& state) {
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kPoints));
}

void TessaroForward(benchmark::State& state) {
    const Points& p = Samples();
    std::vector<real> x(kPoints), y(kPoints);
    for (auto _ : state) {
        for (std::size_t i = 0; i < kPoints; ++i) Tm07ToEgsa(Grid(), p.e[i], p.n[i], 0, x[i], y[i]);
        benchmark::DoNotOptimize(x.data());
        benchmark::ClobberMemory();
    }
    Count(state);
}

void TessaroInverse(benchmark::State& state) {
    const Points& p = Samples();
    std::vector<real> e(kPoints), n(kPoints);
    for (auto _ : state) {
        for (std::size_t i = 0; i < kPoints; ++i) EgsaToTm07(Grid(), p.x[i], p.y[i], 0, e[i], n[i]);
        benchmark::DoNotOptimize(e.data());
        benchmark::ClobberMemory();
    }
    Count(state);
}

// Compares a with c and b with d, axis by axis, not as a distance: gaps of 0.0005 m and 0.002 m
// give 2, not 2.06.
double LargestDifferenceMm(const std::vector<double>& a, const std::vector<double>& b,
                           const std::vector<double>& c, const std::vector<double>& d) {
    double worst = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        worst = std::max({worst, std::fabs(a[i] - c[i]) * 1000, std::fabs(b[i] - d[i]) * 1000});
    return worst;
}

void ProjForward(benchmark::State& state) {
    const Points& p = Samples();
    const ProjOperation pipeline(kHelmertPipeline);
    std::vector<double> x, y;
    for (auto _ : state) {
        // Transform overwrites its arrays, so the input must be copied afresh in every iteration;
        // the copy is part of the time measured.
        x = p.e;
        y = p.n;
        pipeline.Transform(PJ_FWD, x, y);
        for (std::size_t i = 0; i < kPoints; ++i) {
            real dE = 0, dN = 0;
            // The correction is looked up at the TM07 point, not at the pipeline's output held in
            // x and y.
            Grid().Correction(p.e[i], p.n[i], dE, dN);
            x[i] += static_cast<double>(dE);
            y[i] += static_cast<double>(dN);
        }
        benchmark::DoNotOptimize(x.data());
        benchmark::ClobberMemory();
    }
    Count(state);
    // x and y still hold the last iteration's result, which is checked against the core's own
    // output outside the timed loop.
    state.counters["max_diff_mm"] = LargestDifferenceMm(x, y, p.x, p.y);
}

// The inverse as the core does it: the pipeline backwards (with height 0 on
// the grid side, so it differs from the exact inverse by a millimetre or two,
// max_diff_mm), then the
// correction at the point found taken off and the pipeline run again, until
// the correction's point no longer moves (three rounds suffice).
void ProjInverse(benchmark::State& state) {
    const Points& p = Samples();
    const ProjOperation pipeline(kHelmertPipeline);
    std::vector<double> e, n, x(kPoints), y(kPoints);
    for (auto _ : state) {
        e = p.x;
        n = p.y;
        pipeline.Transform(PJ_INV, e, n);
        // The inverse run above is the first round, so two more here make three.
        for (int round = 0; round < 2; ++round) {
            for (std::size_t i = 0; i < kPoints; ++i) {
                real dE = 0, dN = 0;
                Grid().Correction(e[i], n[i], dE, dN);
                // Taken off the original grid point, not off the last round's x, so that each
                // round replaces the correction instead of adding another to it.
                x[i] = p.x[i] - static_cast<double>(dE);
                y[i] = p.y[i] - static_cast<double>(dN);
            }
            e = x;
            n = y;
            pipeline.Transform(PJ_INV, e, n);
        }
        benchmark::DoNotOptimize(e.data());
        benchmark::ClobberMemory();
    }
    Count(state);
    state.counters["max_diff_mm"] = LargestDifferenceMm(e, n, p.e, p.n);
}

}  // namespace

// The names in the returned rows must equal the registered ones, because the reporter finds the
// rates by name; a mismatch shows as "-" in the table. UseRealTime bases the rates on wall time,
// so the two-thread figure shows the joint throughput.
std::vector<Comparison> RegisterHeposBenchmarks() {
    benchmark::RegisterBenchmark("hepos_TM07_to_EGSA", TessaroForward)->UseRealTime()->Threads(1)->Threads(2);
    benchmark::RegisterBenchmark("hepos_EGSA_to_TM07", TessaroInverse)->UseRealTime()->Threads(1)->Threads(2);
    benchmark::RegisterBenchmark("proj_hepos_forward", ProjForward)->UseRealTime()->Threads(1);
    benchmark::RegisterBenchmark("proj_hepos_inverse", ProjInverse)->UseRealTime()->Threads(1);
    return {
        {"TM07->EGSA | helmert pipeline+grid", "hepos_TM07_to_EGSA", "proj_hepos_forward"},
        {"EGSA->TM07 | helmert pipeline+grid", "hepos_EGSA_to_TM07", "proj_hepos_inverse"},
    };
}

}  // namespace tessaro::bench
