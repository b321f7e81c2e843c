#include "protocol/plan_rows.h"
#include "protocol/plan_summary.h"
#include "protocol/table_writer.h"

#include <benchmark/benchmark.h>
#include <cstddef>
#include <string>

namespace {

using protocol::LoadingPlan;
using protocol::TimeMode;

// 1000 levels of 0.37 x k, 250 cycles each with returns to zero: 1,000,001 rows.
LoadingPlan millionRowPlan()
{
    LoadingPlan plan{{}, protocol::ZeroOption::WithZero};
    for (int level = 1; level <= 1000; ++level) {
        plan.stages.push_back({0.37 * level, 250});
    }
    return plan;
}

TimeMode timeModeFor(long index)
{
    switch (index) {
    case 1:
        return TimeMode::constantRate(0.37);
    case 2:
        return TimeMode::constantPeriod(1.3);
    default:
        return TimeMode::pointIndex();
    }
}

// Arg: 0 point index, 1 constant rate, 2 constant period.
void expandMillionRows(benchmark::State &state)
{
    const LoadingPlan plan = millionRowPlan();
    const TimeMode mode = timeModeFor(state.range(0));
    std::int64_t rows = 0;
    for (auto _ : state) {
        protocol::PlanRows source(plan, mode);
        protocol::TableRow row;
        while (source.next(row)) {
            benchmark::DoNotOptimize(row);
            ++rows;
        }
    }
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kIsRate);
}
BENCHMARK(expandMillionRows)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The command line's loop without its output: the rows written as CSV a piece at a time.
void expandAndWriteMillionRows(benchmark::State &state)
{
    const LoadingPlan plan = millionRowPlan();
    const TimeMode mode = timeModeFor(state.range(0));
    const protocol::TableOptions options =
        protocol::defaultTableOptions(protocol::TableFormat::Csv);
    std::int64_t rows = 0;
    for (auto _ : state) {
        protocol::PlanRows source(plan, mode);
        protocol::TableWriter writer(source, options);
        for (std::string_view piece = writer.nextPiece(); !piece.empty();
             piece = writer.nextPiece()) {
            benchmark::DoNotOptimize(piece.data());
        }
        rows += writer.rowsWritten();
    }
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kIsRate);
}
BENCHMARK(expandAndWriteMillionRows)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The dialog's live figures: a 32,765-row plan of 16,382 stages without returns to zero.
void summarizeWindowSizedPlan(benchmark::State &state)
{
    LoadingPlan plan{{}, protocol::ZeroOption::WithoutZero};
    for (int level = 1; level <= 16'382; ++level) {
        plan.stages.push_back({0.01 * level, 1});
    }
    const TimeMode mode = TimeMode::constantRate(2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(protocol::summarizePlan(plan, mode, protocol::kMaxProtocolRows));
    }
}
BENCHMARK(summarizeWindowSizedPlan)->Unit(benchmark::kMicrosecond);

} // namespace
