// tessaro-bench: the conversion core against PROJ, and the cost of the 80-bit
// sine and cosine. Google Benchmark's options apply (--benchmark_filter=...).
#include "bench/hepos_bench.h"
#include "bench/ratio_reporter.h"
#include "bench/step_bench.h"

#include <benchmark/benchmark.h>

#include <iostream>

int main(int argc, char** argv) {
    using namespace tessaro::bench;
    // Takes the options it knows out of argv; whatever is left over is reported on the next line
    // and ends the program with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Benchmarks must be registered before RunSpecifiedBenchmarks, and the rows kept until the
    // rates they name have been gathered.
    std::vector<Comparison> rows = RegisterStepBenchmarks();
    for (Comparison& c : RegisterHeposBenchmarks()) rows.push_back(std::move(c));

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintComparisons(std::cout, rows);
    // A benchmark left out by --benchmark_filter has no rate: its time prints as 0.0 ns and the
    // ratio as "-".
    reporter.PrintPairs(std::cout, "80-bit sine and cosine, C library against the x87 instructions",
                        {{"BM_sinl_small", "BM_fsin_small"},
                         {"BM_cosl_small", "BM_fcos_small"},
                         {"BM_sinl_large", "BM_fsin_large"},
                         {"BM_cosl_large", "BM_fcos_large"},
                         {"BM_sincosl_large", "BM_fsincos_large"}});
    reporter.PrintPairs(std::cout, "80-bit sine and cosine pair, C library against the core's SinCos",
                        {{"BM_sincosl_large", "BM_SinCos_large"}});
    benchmark::Shutdown();
    return 0;
}
