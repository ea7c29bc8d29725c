// The workbench model with a large job: a point file of 100 000 or a million
// points opened, 100 000 points imported or typed into the point grid,
// converted UTM -> EGSA with the intermediate systems shown, and the memory
// the grid and the sets take per point.
#include "core/number_text.h"
#include "core/system_kind.h"
#include "core/testing/scripted_prompter.h"
#include "data/table/coef_table.h"
#include "workbench/model/point_files.h"
#include "workbench/model/workbench.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using tessaro::Workbench;

// One sheet around Athens, code 7 (published-like magnitudes).
tessaro::CoefTable& Sheets() {
    static tessaro::CoefTable table = [] {
        tessaro::CoefTable t;
        tessaro::CoefRow row;
        row.kod = 7;
        row.periox = "Αθήναι";
        row.f = "38o 00";
        row.l = "+0o 00";
        row.a = {452996.01, 0.99960, -0.00082, 1.2e-11, -3.4e-12, 2.1e-11};
        row.b = {4178032.26, 0.00082, 0.99960, -2.2e-12, 1.7e-11, 5.5e-12};
        t.AddRow(row);
        return t;
    }();
    return table;
}

std::size_t HeapInUse() { return mallinfo2().uordblks; }

void UtmToEgsa(Workbench& wb) {
    auto& s = wb.Sets();
    s.InitialSet.Kind = tessaro::skUTM;
    s.InitialSet.Lo = 0;
    s.FinalSet.Kind = tessaro::skEgsa;
    s.FinalSet.Fo = 38;
    s.FinalSet.Lo = 0;
    s.FinalSet.Kod = 7;
    s.FinalSet.Periox = "Αθήναι";
}

// A point of a 20 km square south-west of the sheet origin's meridian.
double PointX(int i) { return 190000.0 + (i % 400) * 50.0 + 0.123; }
double PointY(int i) { return 440000.0 + (i / 400) * 50.0 + 0.456; }

// The import path: rows sized and numbered, one ShowPointInGrid per point.
void Import(Workbench& wb, int n) {
    wb.SetSp1(n);
    for (int i = 1; i <= n; ++i) wb.ShowPointInGrid("", i, 1, PointX(i), PointY(i), 100.0 + i % 7, 0);
}

void BM_ImportPoints(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    tessaro::testing::ScriptedPrompter prompter;
    for (auto _ : state) {
        Workbench wb(prompter, &Sheets());
        Import(wb, n);
        benchmark::DoNotOptimize(wb.HG().Cell(1, n));
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The typed path: every coordinate committed as an in-place edit.
void BM_TypePoints(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    tessaro::testing::ScriptedPrompter prompter;
    for (auto _ : state) {
        Workbench wb(prompter, &Sheets());
        wb.SetSp1(n);
        for (int i = 1; i <= n; ++i) {
            wb.EditCell(1, i, std::to_string(PointX(i)));
            wb.EditCell(2, i, std::to_string(PointY(i)));
        }
        benchmark::DoNotOptimize(wb.HG().Cell(2, n));
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_ConvertUtmToEgsaShowingIntermediates(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    tessaro::testing::ScriptedPrompter prompter;
    Workbench wb(prompter, &Sheets());
    Import(wb, n);
    UtmToEgsa(wb);
    for (auto _ : state) {
        wb.Convert();
        benchmark::DoNotOptimize(wb.HG().Cell(8, n));
    }
    if (!prompter.shown.empty()) state.SkipWithError(prompter.shown.front().text.c_str());
    if (wb.Sets().InitialSet.Count != n || wb.HG().ColCount() != 9) state.SkipWithError("not every point converted");
    state.SetItemsProcessed(state.iterations() * n);
}

// The open command on a point file of n points as the timing tour writes it
// (two system lines in Windows-1253, then "X Y H" lines): reading, the grid,
// the count and the headings, on every core.
class NoSheets : public tessaro::SheetLookup {
public:
    bool OriginByArea(const std::string&, std::string&, std::string&) override { return false; }
    void FindSheet(const std::string&, tessaro::SystType&) override {}
};

std::filesystem::path PointFile(int n) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("tessaro-bench-open-" + std::to_string(n) + ".txt");
    std::ofstream out(path, std::ios::binary);
    out << "\xD3\xF5\xF3\xF4" "A UTM 0\r\n" "\xD3\xF5\xF3\xF4" "B EGSA 20\r\n";
    char line[64];
    for (int i = 0; i < n; ++i) {
        std::snprintf(line, sizeof line, "%.3f %.3f %.1f\r\n", 200000.0 + (i % 500) * 20.0, 420000.0 + (i / 500) * 20.0,
                      100.0 + i % 7);
        out << line;
    }
    return path;
}

void BM_OpenPointFile(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::filesystem::path path = PointFile(n);
    tessaro::testing::ScriptedPrompter prompter;
    NoSheets sheets;
    Workbench wb(prompter, &Sheets());
    tessaro::WorkbenchFiles files(wb, sheets);
    files.Settings = tessaro::DefaultSettings();
    for (auto _ : state) {
        if (!files.OpenActExecute(path) || wb.Sets().InitialSet.Count != n) state.SkipWithError("the file did not open");
        benchmark::DoNotOptimize(wb.HG().Cell(2, n));
    }
    std::filesystem::remove(path);
    state.SetItemsProcessed(state.iterations() * n);
}

// Import, convert and the memory held afterwards, per point.
void BM_WholeJobAndMemory(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    tessaro::testing::ScriptedPrompter prompter;
    double bytesPerPoint = 0;
    for (auto _ : state) {
        const std::size_t before = HeapInUse();
        auto wb = std::make_unique<Workbench>(prompter, &Sheets());
        Import(*wb, n);
        UtmToEgsa(*wb);
        wb->Convert();
        bytesPerPoint = static_cast<double>(HeapInUse() - before) / n;
        benchmark::DoNotOptimize(wb->HG().Cell(8, n));
    }
    state.counters["heap_bytes_per_point"] = bytesPerPoint;
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_NewAfterALargeJob(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    tessaro::testing::ScriptedPrompter prompter;
    for (auto _ : state) {
        state.PauseTiming();
        Workbench wb(prompter, &Sheets());
        Import(wb, n);
        state.ResumeTiming();
        wb.New();
        benchmark::DoNotOptimize(wb.HG().RowCount());
    }
}

void Setup() {
    tessaro::SetRegionalSample("1,500.3");
    tessaro::CaptureSeparators();
}

}  // namespace

BENCHMARK(BM_ImportPoints)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPointFile)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TypePoints)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertUtmToEgsaShowingIntermediates)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeJobAndMemory)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_NewAfterALargeJob)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    Setup();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
