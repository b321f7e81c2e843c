#include "protocol/loading_plan.h"
#include "report/figure_data.h"
#include "report/figure_file.h"
#include "widget_benchmark.h"

#include <benchmark/benchmark.h>

namespace {

// A million rows and one: a plan of ten levels of 25,000 cycles with returns to zero.
protocol::LoadingPlan millionRowPlan()
{
    std::vector<protocol::Stage> stages;
    for (int level = 1; level <= 10; ++level) {
        stages.emplace_back(10.0 * level, 25'000);
    }
    protocol::LoadingPlan plan(std::move(stages), protocol::ZeroOption::WithZero);
    plan.unit = "mm";
    return plan;
}

// The points alone, read from the plan's rows.
void figurePoints(benchmark::State &state)
{
    const protocol::LoadingPlan plan = millionRowPlan();
    for (auto _ : state) {
        benchmark::DoNotOptimize(report::figureOfPlan(plan, protocol::TimeMode::constantRate(5),
                                                      report::FigureAxis::Cycle));
    }
}
BENCHMARK(figurePoints)->Unit(benchmark::kMillisecond);

// From the plan to the file's bytes at the default size, 160 x 80 mm at 300 dpi.
void figureFile(benchmark::State &state)
{
    const auto format = report::FigureFormat(state.range(0));
    const protocol::LoadingPlan plan = millionRowPlan();
    qsizetype bytes = 0;
    for (auto _ : state) {
        const report::ReportFigureData data = report::figureOfPlan(
            plan, protocol::TimeMode::constantRate(5), report::FigureAxis::Cycle);
        bytes =
            report::figureFileBytes(format, report::FigureSize(), data, protocol::Language::Chinese)
                .bytes.size();
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(figureFile)
    ->Arg(int(report::FigureFormat::Png))
    ->Arg(int(report::FigureFormat::Svg))
    ->Arg(int(report::FigureFormat::Pdf))
    ->Unit(benchmark::kMillisecond);

} // namespace
