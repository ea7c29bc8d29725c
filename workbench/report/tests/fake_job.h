// A small print job served the way the main window serves it: the grid's
// cells by row and column, a report row walking rows 1 .. row count - 1, and
// the five report functions over per-group texts.
#pragma once

#include "workbench/report/report_source.h"

#include "qt_printers.h"

#include <cmath>
#include <string>
#include <vector>

namespace tessaro::report::testing {

class FakeJob : public ReportDataSource, public ReportFunctions {
public:
    std::string title = "Μετατροπή Συστήματος Προβολής";
    std::vector<std::string> systems;       // per group
    std::vector<std::string> descriptions;  // per group, as BASCOR gives them
    std::vector<std::string> captions;      // two per group
    std::vector<std::vector<std::string>> cells;  // cells[row][column]; row 0 is the header

    int reportRow = 0;
    int callsToPrior = 0;
    std::vector<std::string> calls;  // "NAME(a,b)" in call order

    int RowCount() const { return static_cast<int>(cells.size()); }

    void First() override { reportRow = 1; }
    void Next() override { ++reportRow; }
    void Prior() override {
        --reportRow;
        ++callsToPrior;
    }
    bool EndReached() override { return reportRow == RowCount(); }

    void Call(std::string_view name, std::span<const double> args, std::string& result) override {
        std::string call(name);
        call += '(';
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (i) call += ',';
            call += std::to_string(static_cast<int>(args[i]));
        }
        calls.push_back(call + ')');

        const int g = args.empty() ? 0 : static_cast<int>(std::trunc(args[0]));
        const bool groupOk = g >= 1 && g <= static_cast<int>(systems.size());
        if (name == "GENTITL") {
            result = title;
        } else if (name == "SYSNAME") {
            result = groupOk ? systems[g - 1] : "";
        } else if (name == "BASCOR") {
            result = groupOk ? descriptions[g - 1] : "";
        } else if (name == "COOR") {
            const int c = args.size() > 1 ? static_cast<int>(args[1]) : 0;
            result = groupOk && (c == 1 || c == 2) ? captions[2 * (g - 1) + c - 1] : "";
        } else if (name == "MY_FUNC") {
            const int column = args.empty() ? -1 : static_cast<int>(std::trunc(args[0]));
            const auto& row = cells[reportRow];
            result = column >= 0 && column < static_cast<int>(row.size()) ? row[column] : "";
        }
    }

    // UTM -> BESSEL job with two groups and `rows` numbered data rows.
    static FakeJob TwoGroups(int rows) {
        FakeJob job;
        job.systems = {"UTM", "BESSEL"};
        job.descriptions = {"\r(λο=0.000)", "\r "};
        job.captions = {"EAST", "NORTH", "φ", "λ"};
        job.cells.push_back({"AA", "EAST", "NORTH", "φ", "λ"});
        for (int r = 1; r <= rows; ++r) {
            job.cells.push_back({std::to_string(r), "  " + std::to_string(200000 + r) + ".125 ",
                                 "  " + std::to_string(4200000 + r) + ".500 ", "38o 0΄ 1.2345\"",
                                 "23o 43΄ 2.5\""});
        }
        return job;
    }
};

}  // namespace tessaro::report::testing
