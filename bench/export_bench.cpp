#include "app/export/table_export.h"
#include "protocol/plan_rows.h"
#include "protocol/plan_summary.h"
#include "widget_benchmark.h"

#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using namespace std::chrono_literals;

// 1000 stages of 2500 cycles with returns to zero: 1 + 4 x 1000 x 2500 = 10,000,001 rows.
protocol::LoadingPlan tenMillionRowPlan()
{
    protocol::LoadingPlan plan;
    for (int level = 1; level <= 1000; ++level) {
        plan.stages.push_back({0.37 * level, 2500});
    }
    return plan;
}

// The plan dialog's export of the plan as CSV, through the window's saving, to a file. Arg 1
// shows the progress dialog after half a second and brings it up to date every 50 ms, as the
// program does; Arg 0 never shows it nor brings it up to date within the run.
void exportPlanTable(benchmark::State &state)
{
    const bool withProgress = state.range(0) == 1;
    QWidget window;
    QTemporaryDir folder;
    if (!showForBenchmark(window, state) || !folder.isValid()) {
        return;
    }
    const protocol::LoadingPlan plan = tenMillionRowPlan();
    const protocol::TimeMode mode = protocol::TimeMode::pointIndex();
    const std::int64_t rows = protocol::summarizePlan(plan, mode).rows;
    const ProgressTiming timing = withProgress ? ProgressTiming{} : ProgressTiming{1h, 1h};
    const QString path = folder.filePath(QStringLiteral("plan.csv"));
    for (auto _ : state) {
        protocol::PlanRows planRows(plan, mode);
        if (!saveTableRows(&window, path, protocol::defaultTableOptions(protocol::TableFormat::Csv),
                           planRows, rows, timing)) {
            state.SkipWithError("the table was not saved");
            break;
        }
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(exportPlanTable)
    ->ArgName("progress")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace
