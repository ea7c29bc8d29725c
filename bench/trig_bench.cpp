// What one 80-bit sine or cosine costs: the C library's sinl/cosl against the
// x87 instructions and the core's SinCos, for arguments below pi/4 (no argument reduction) and for
// the larger arguments the meridian arc series pass (up to about 4.4).
#include "bench/x87_trig.h"
#include "core/extended_math.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace tessaro::bench {
namespace {

// The seed is fixed, so each run of the program times the same 4096 arguments and the "differs"
// shares can be compared between runs.
std::vector<real> Arguments(real lo, real hi) {
    std::vector<real> v;
    std::uint64_t state = 7;
    for (int i = 0; i < 4096; ++i) {
        // A linear congruential step; the unsigned product wraps modulo 2^64 by definition, so
        // overflow here is part of the generator.
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The shift drops the low 11 bits, the least random of such a generator, and leaves 53;
        // dividing by 2^53 gives a fraction from 0 up to but not including 1. For the range 0.79
        // to 4.4, a fraction of 0.5 gives 0.79 + 3.61 * 0.5 = 2.595.
        v.push_back(lo + (hi - lo) * static_cast<real>(state >> 11) / 9007199254740992.0L);
    }
    return v;
}

const std::vector<real>& Small() {
    // Ends just under pi/4 (about 0.7854), while Large starts just above it: moving either bound
    // across would mix reduced and unreduced arguments in one figure.
    static const auto v = Arguments(0.0L, 0.78L);
    return v;
}
const std::vector<real>& Large() {
    static const auto v = Arguments(0.79L, 4.4L);
    return v;
}

// F is a template argument rather than a runtime pointer, so the compiler can inline a wrapper of
// a single instruction and the loop need not pay for an indirect call.
template <real (*F)(real)>
void Run(benchmark::State& state, const std::vector<real>& args) {
    for (auto _ : state) {
        // Without DoNotOptimize the unused results would let the compiler drop the calls.
        for (real a : args) benchmark::DoNotOptimize(F(a));
    }
    // One item is one argument, so the reported rate is per sine or cosine, not per pass over the
    // 4096.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * args.size()));
}

// Share of the arguments for which the instruction's result differs from the
// library's in any bit.
template <real (*Lib)(real), real (*X87)(real)>
double Differing(const std::vector<real>& args) {
    std::size_t n = 0;
    // For example, 1024 differing results out of 4096 return 0.25.
    for (real a : args) n += Lib(a) != X87(a) ? 1 : 0;
    return static_cast<double>(n) / static_cast<double>(args.size());
}

// Gives the library call the exact signature that Run and Differing take as a template argument.
real LibSin(real x) { return sinl(x); }
real LibCos(real x) { return cosl(x); }

void BM_sinl_small(benchmark::State& s) { Run<LibSin>(s, Small()); }
void BM_fsin_small(benchmark::State& s) {
    Run<X87Sin>(s, Small());
    // Counted after Run has finished its timed loop, so the comparison adds nothing to the
    // measured time.
    s.counters["differs"] = Differing<LibSin, X87Sin>(Small());
}
void BM_cosl_small(benchmark::State& s) { Run<LibCos>(s, Small()); }
void BM_fcos_small(benchmark::State& s) {
    Run<X87Cos>(s, Small());
    s.counters["differs"] = Differing<LibCos, X87Cos>(Small());
}
void BM_sinl_large(benchmark::State& s) { Run<LibSin>(s, Large()); }
void BM_fsin_large(benchmark::State& s) {
    Run<X87Sin>(s, Large());
    s.counters["differs"] = Differing<LibSin, X87Sin>(Large());
}
void BM_cosl_large(benchmark::State& s) { Run<LibCos>(s, Large()); }
void BM_fcos_large(benchmark::State& s) {
    Run<X87Cos>(s, Large());
    s.counters["differs"] = Differing<LibCos, X87Cos>(Large());
}

// Has its own loop because Run takes functions with one result. An item here is a sine and cosine
// pair, to be set against the sum of the separate sinl and cosl costs.
void BM_sincosl_large(benchmark::State& state) {
    for (auto _ : state) {
        for (real a : Large()) {
            real s, c;
            sincosl(a, &s, &c);
            benchmark::DoNotOptimize(s);
            benchmark::DoNotOptimize(c);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Large().size()));
}

void BM_fsincos_large(benchmark::State& state) {
    for (auto _ : state) {
        for (real a : Large()) {
            real s, c;
            // Both outputs are kept alive below, so neither half of the pair can be discarded.
            X87SinCos(a, s, c);
            benchmark::DoNotOptimize(s);
            benchmark::DoNotOptimize(c);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Large().size()));
}

// The core's own pair: reduction by pi/32 and short series in 80 bits.
void BM_SinCos_large(benchmark::State& state) {
    // Same arguments and item count as the other two pair benchmarks, so the three rates compare
    // directly.
    for (auto _ : state) {
        for (real a : Large()) {
            real s, c;
            SinCos(a, s, c);
            benchmark::DoNotOptimize(s);
            benchmark::DoNotOptimize(c);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Large().size()));
}

// Registration order is the default run order, which puts each library figure next to its x87
// counterpart.
BENCHMARK(BM_sinl_small);
BENCHMARK(BM_fsin_small);
BENCHMARK(BM_cosl_small);
BENCHMARK(BM_fcos_small);
BENCHMARK(BM_sinl_large);
BENCHMARK(BM_fsin_large);
BENCHMARK(BM_cosl_large);
BENCHMARK(BM_fcos_large);
BENCHMARK(BM_sincosl_large);
BENCHMARK(BM_fsincos_large);
BENCHMARK(BM_SinCos_large);

}  // namespace
}  // namespace tessaro::bench
