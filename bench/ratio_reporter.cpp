/*
 * Gathers the rates of finished benchmarks while they are printed to the console, then formats
 * closing tables from them. ReportRuns fills a map keyed by benchmark name and thread count, and
 * the two Print methods read it through Rate, so they are of use only after the run. A rate of 0
 * stands for a missing result and turns into "-" in the ratios.
 */
#include "bench/ratio_reporter.h"

#include <cstdio>

namespace tessaro::bench {

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // Aggregates such as means are passed over, so they cannot replace a measured rate; with
        // repetitions the last one stays.
        if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
        const auto it = run.counters.find("items_per_second");
        if (it == run.counters.end()) continue;
        // function_name carries no suffix for threads or real time, so it equals the name given at
        // registration.
        rates_[{run.run_name.function_name, static_cast<int>(run.threads)}] = it->second.value;
    }
    ConsoleReporter::ReportRuns(runs);
}

double RatioReporter::Rate(const std::string& name, int threads) const {
    const auto it = rates_.find({name, threads});
    return it == rates_.end() ? 0.0 : it->second;
}

namespace {
std::string Ratio(double a, double b) {
    if (a <= 0 || b <= 0) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", a / b);
    return text;
}
// 2,345,678 points per second print as "2346 k".
std::string Kilo(double rate) {
    if (rate <= 0) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.0f k", rate / 1000.0);
    return text;
}
}  // namespace

void RatioReporter::PrintComparisons(std::ostream& out, const std::vector<Comparison>& rows) const {
    char line[256];
    out << "\nPoints per second, Tessaro (80-bit) against PROJ (double), same points\n";
    std::snprintf(line, sizeof line, "%-34s %12s %12s %12s %10s %10s\n", "", "Tessaro 1T",
                  "Tessaro 2T", "PROJ 1T", "1T/PROJ", "2T/PROJ");
    out << line;
    for (const Comparison& row : rows) {
        const double one = Rate(row.tessaro, 1);
        const double two = Rate(row.tessaro, 2);
        const double proj = row.proj.empty() ? 0.0 : Rate(row.proj, 1);
        std::snprintf(line, sizeof line, "%-34s %12s %12s %12s %10s %10s\n", row.label.c_str(),
                      Kilo(one).c_str(), Kilo(two).c_str(), Kilo(proj).c_str(),
                      Ratio(one, proj).c_str(), Ratio(two, proj).c_str());
        out << line;
    }
}

void RatioReporter::PrintPairs(std::ostream& out, const std::string& title,
                               const std::vector<std::pair<std::string, std::string>>& pairs) const {
    char line[256];
    out << "\n" << title << "\n";
    for (const auto& [a, b] : pairs) {
        const double ra = Rate(a, 1);
        const double rb = Rate(b, 1);
        // Time per item is the inverse of the rate, so the ratio of times is rb / ra: 50 million a
        // second (20 ns) against 25 million (40 ns) gives 0.50.
        std::snprintf(line, sizeof line, "%-20s %8.1f ns   %-20s %8.1f ns   time ratio %s\n",
                      a.c_str(), ra > 0 ? 1e9 / ra : 0.0, b.c_str(), rb > 0 ? 1e9 / rb : 0.0,
                      Ratio(rb, ra).c_str());
        out << line;
    }
}

}  // namespace tessaro::bench
