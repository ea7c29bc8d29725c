// Console reporter that also remembers every run's points per second, so the
// benchmark can end with a table of Tessaro against PROJ.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tessaro::bench {

// One line of the closing table: a Tessaro benchmark (run on one and on two
// threads) and the PROJ benchmark doing the same work.
struct Comparison {
    std::string label;
    std::string tessaro;  // registered name, run with Threads(1) and Threads(2)
    std::string proj;     // registered name, one thread; empty when PROJ has no counterpart
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // Points (or calls) per second of `name` run on `threads` threads; 0 when
    // it did not run.
    double Rate(const std::string& name, int threads) const;

    void PrintComparisons(std::ostream& out, const std::vector<Comparison>& rows) const;

    // Two single-thread benchmarks of the same work: ns per item and the
    // first one's time over the second's.
    void PrintPairs(std::ostream& out, const std::string& title,
                    const std::vector<std::pair<std::string, std::string>>& pairs) const;

private:
    std::map<std::pair<std::string, int>, double> rates_;
};

}  // namespace tessaro::bench
