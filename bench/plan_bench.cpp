/*
 * Times loading plans in memory: expanding them to rows, turning rows into table text, sampling
 * them as a signal, and summarizing them without reading rows. Plans and time modes are built
 * before the timed loop, while row sources are made inside it, since reading a source to its end
 * uses it up. The benchmarks that read rows add them up over the whole run and report rows per
 * second.
 */
#include "protocol/plan_rows.h"
#include "protocol/plan_summary.h"
#include "protocol/signal_rows.h"
#include "protocol/signal_summary.h"
#include "protocol/table_writer.h"

#include <benchmark/benchmark.h>
#include <cstddef>
#include <string>
#include <utility>

namespace {

using protocol::LoadingPlan;
using protocol::TimeMode;

// 1000 levels of 0.37 x k, 250 cycles each with returns to zero: 1,000,001 rows.
LoadingPlan millionRowPlan()
{
    // With returns to zero a cycle gives four rows, two peaks and two zeros, after one starting
    // row: 1 + 4 x 1000 x 250 = 1,000,001.
    LoadingPlan plan{{}, protocol::ZeroOption::WithZero};
    for (int level = 1; level <= 1000; ++level) {
        plan.stages.push_back({0.37 * level, 250});
    }
    return plan;
}

// Any index other than 1 or 2 falls back to the point index, so an Arg added to a benchmark needs
// its own case here.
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
    // kIsRate divides by the time of the whole run, so rows has to be the total over all
    // iterations, not one pass's count.
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kIsRate);
}
BENCHMARK(expandMillionRows)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The command line's loop without its output: the rows written into a buffer emptied every
// 64 KiB. Gives how many rows there were.
std::int64_t writeAll(protocol::RowSource &source, protocol::TableFormat format)
{
    const protocol::TableWriter writer(protocol::defaultTableOptions(format));
    constexpr std::size_t kPieceBytes = std::size_t{64} * 1024;
    std::string piece;
    // The size is checked after a row is appended, so a piece can pass 64 KiB by up to one row;
    // the extra 256 bytes take that row without growing the buffer.
    piece.reserve(kPieceBytes + 256);
    std::int64_t rows = 0;
    protocol::TableRow row;
    while (source.next(row)) {
        writer.appendRow(row, piece);
        if (piece.size() >= kPieceBytes) {
            benchmark::DoNotOptimize(piece.data());
            piece.clear();
        }
        ++rows;
    }
    return rows;
}

// Same plan and modes as expandMillionRows, so the difference between the two at one Arg is the
// cost of writing the text.
void expandAndWriteMillionRows(benchmark::State &state)
{
    const LoadingPlan plan = millionRowPlan();
    const TimeMode mode = timeModeFor(state.range(0));
    std::int64_t rows = 0;
    for (auto _ : state) {
        protocol::PlanRows source(plan, mode);
        rows += writeAll(source, protocol::TableFormat::Csv);
    }
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kIsRate);
}
BENCHMARK(expandAndWriteMillionRows)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The default ladder (10 to 100, 2 cycles) at 1 a second sampled every 45 µs, as tsv: 97,777,817
// rows, what `tessarin-cli --time rate:1 --sample-interval 0.000045 --format tsv` writes.
// Arg: 0 triangle, 1 sine.
void writeSampledCommand(benchmark::State &state)
{
    // The triangle's path is 4 x 2 x (10 + ... + 100) = 4400 long, hence 4400 s at 1 a second, and
    // 4400 / 0.000045 is about 97.78 million samples.
    LoadingPlan plan{{}, protocol::ZeroOption::WithZero};
    for (int level = 1; level <= 10; ++level) {
        plan.stages.push_back({10.0 * level, 2});
    }
    const TimeMode mode = TimeMode::constantRate(1);
    protocol::SignalOptions options;
    options.shape =
        state.range(0) == 1 ? protocol::SignalShape::Sine : protocol::SignalShape::Triangle;
    // Passed as text because no double holds 0.000045 exactly.
    options.sampleInterval = protocol::exactDecimalOf("0.000045");
    std::int64_t rows = 0;
    for (auto _ : state) {
        const protocol::SignalSummary summary = protocol::summarizeSignal(plan, mode, options);
        // signalRows is handed a plan to move from, so each iteration gives up a copy and the
        // original stays whole for the next.
        LoadingPlan copy = plan;
        const auto source = protocol::signalRows(std::move(copy), mode, options, summary);
        rows += writeAll(*source, protocol::TableFormat::Tsv);
    }
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kIsRate);
}
BENCHMARK(writeSampledCommand)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// The dialog's live figures: a 32,765-row plan of 16,382 stages without returns to zero.
void summarizeWindowSizedPlan(benchmark::State &state)
{
    // Without returns a cycle gives only its two peaks: 1 + 2 x 16,382 = 32,765 rows.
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
