// The map window's drawing with 200 000 points, on an offscreen 1000 x 700
// image: the first drawing (the job's positions through the chain, the land
// path, one frame) and one frame of panning, each beside the same points
// drawn without the layers (no land, blocks, graticule or scale bar).
#include "bench/ratio_reporter.h"
#include "core/number_text.h"
#include "core/system_kind.h"
#include "core/testing/scripted_prompter.h"
#include "data/table/coef_table.h"
#include "workbench/model/map_coastline.h"
#include "workbench/model/map_job.h"
#include "workbench/ui/map_painter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <iostream>
#include <memory>

namespace {

using namespace tessaro;

constexpr int kPoints = 200'000;

// 200 000 UTM points over a 20 km x 50 km field about Athens, in the grid.
Workbench& Job() {
    static testing::ScriptedPrompter prompter;
    static Workbench wb(prompter, nullptr);
    static const bool filled = [] {
        wb.Sets().InitialSet.Kind = skUTM;
        wb.Sets().FinalSet.Kind = skBessel;
        wb.SetSp1(kPoints);
        for (int i = 1; i <= kPoints; ++i)
            wb.ShowPointInGrid("", i, 1, 190000.0 + (i % 400) * 50.0, 420000.0 + (i / 400) * 100.0, 0, 0);
        return true;
    }();
    static_cast<void>(filled);
    return wb;
}

const Coastline& Coast() {
    static const Coastline c = ReadCoastline(TESSARO_COASTLINE_FILE);
    return c;
}

void FirstDrawing(benchmark::State& state, bool layers) {
    Workbench& wb = Job();
    QImage image(1000, 700, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const MapJob job = MapJobOf(wb, nullptr, nullptr);
        const QPainterPath land = layers ? LandPath(Coast()) : QPainterPath();
        MapView view;
        view.SetSize(image.width(), image.height());
        GeoBox box;
        job.Bounds(box);
        view.Fit(box, 30);
        MapLayers l;
        l.job = &job;
        l.land = layers ? &land : nullptr;
        l.backdrop = layers;
        QPainter p(&image);
        PaintMap(p, view, l);
        benchmark::DoNotOptimize(image.bits());
    }
    state.SetItemsProcessed(state.iterations());  // drawings
    state.SetLabel(layers ? "with the layers" : "points alone");
}

// `zoomOut` 1: the points fill the window (most on pixels of their own);
// 8: they take a small patch of it, the coast and blocks around them.
void PanFrame(benchmark::State& state, bool layers, double zoomOut) {
    Workbench& wb = Job();
    const MapJob job = MapJobOf(wb, nullptr, nullptr);
    const QPainterPath land = LandPath(Coast());
    QImage image(1000, 700, QImage::Format_ARGB32_Premultiplied);
    MapView view;
    view.SetSize(image.width(), image.height());
    GeoBox box;
    job.Bounds(box);
    view.Fit(box, 30);
    view.ZoomAt({500, 350}, 1.0 / zoomOut);
    MapLayers l;
    l.job = &job;
    l.land = layers ? &land : nullptr;
    l.backdrop = layers;
    int frame = 0;
    for (auto _ : state) {
        view.PanBy((frame++ % 2) ? 12 : -12, 5);
        QPainter p(&image);
        PaintMap(p, view, l);
        benchmark::DoNotOptimize(image.bits());
    }
    state.SetItemsProcessed(state.iterations());  // frames
    state.SetLabel(layers ? "with the layers" : "points alone");
}

// The closing table: milliseconds a drawing or frame, the layers' cost as
// the ratio to the points alone, and the time allowed.
void PrintTable(const bench::RatioReporter& r) {
    struct Row {
        const char* label;
        const char* alone;
        const char* layers;
        double budgetMs;
    };
    const Row rows[] = {
        {"first drawing", "FirstDrawing/points_alone", "FirstDrawing/with_layers", 500},
        {"pan frame, points fill view", "PanFrame/fit_points_alone", "PanFrame/fit_with_layers", 50},
        {"pan frame, zoomed out 8x", "PanFrame/wide_points_alone", "PanFrame/wide_with_layers", 50},
    };
    auto ms = [](double rate) { return rate > 0 ? 1000.0 / rate : 0.0; };
    std::printf("\nThe map with %d points, 1000 x 700, CPU time a drawing (one run, side by side)\n", kPoints);
    std::printf("%-30s %14s %14s %8s %10s\n", "", "points alone", "with layers", "ratio", "allowed");
    for (const Row& row : rows) {
        const double a = ms(r.Rate(row.alone, 1)), l = ms(r.Rate(row.layers, 1));
        std::printf("%-30s %11.1f ms %11.1f ms %8.2f %7.0f ms%s\n", row.label, a, l, a > 0 ? l / a : 0.0,
                    row.budgetMs, l > row.budgetMs ? "  OVER" : "");
    }
    std::fflush(stdout);
}

}  // namespace

BENCHMARK_CAPTURE(FirstDrawing, points_alone, false)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(FirstDrawing, with_layers, true)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(PanFrame, fit_points_alone, false, 1.0)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(PanFrame, fit_with_layers, true, 1.0)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(PanFrame, wide_points_alone, false, 8.0)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(PanFrame, wide_with_layers, true, 8.0)->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // fonts for the labels
    SetRegionalSample("1,500.3");
    CaptureSeparators();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::cout.flush();
    PrintTable(reporter);
    benchmark::Shutdown();
    return 0;
}
