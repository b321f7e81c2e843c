#include "protocol/plan_summary.h"
#include "report/run_sheet.h"
#include "report/run_sheet_content.h"
#include "report/run_sheet_figure.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

// 200 stages of 0.5 k mm, 3 cycles each with returns to zero, at 0.8 mm/s: 2401 rows.
protocol::LoadingPlan twoHundredStages()
{
    protocol::LoadingPlan plan;
    plan.unit = "mm";
    for (int level = 1; level <= 200; ++level) {
        plan.stages.push_back({0.5 * level, 3});
    }
    return plan;
}

// The whole run sheet of the plan, from its stages to the PDF's bytes, its figure included.
void runSheetOf200Stages(benchmark::State &state)
{
    const protocol::LoadingPlan plan = twoHundredStages();
    const protocol::TimeMode mode = protocol::TimeMode::constantRate(0.8);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const protocol::PlanSummary summary = protocol::summarizePlan(plan, mode);
        const report::RunSheetContent content = report::runSheetContent(
            plan, mode, summary, {}, "2027-01-04", protocol::Language::Chinese);
        const QByteArray pdf = report::runSheetPdf(
            content, report::runSheetFigure(plan, mode, protocol::Language::Chinese), {});
        bytes = static_cast<std::size_t>(pdf.size());
        benchmark::DoNotOptimize(pdf.constData());
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(runSheetOf200Stages)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
