/*
 * Turns a loading plan, or the command exported from it, into the times and amplitudes the window
 * draws. A plan is first adapted by previewPlan or windowPlan, then summarized by the caller, and
 * planSeries expands it with that summary. Both series functions check the summary's refusal
 * before they make a row source, and share one loop that drains it.
 */
#include "app/plan/plan_series.h"

#include "protocol/plan_rows.h"
#include "protocol/signal_rows.h"

#include <string>
#include <utility>

protocol::LoadingPlan previewPlan(protocol::LoadingPlan plan)
{
    // The plan is taken by value, so the caller's own keeps its holds.
    for (protocol::Stage &stage : plan.stages) {
        stage.holdSeconds.reset();
    }
    return plan;
}

protocol::LoadingPlan windowPlan(protocol::LoadingPlan plan)
{
    plan.decimals = 2;
    return previewPlan(std::move(plan));
}

namespace {

// The rows' amplitudes; their times too, or else each row's number.
protocol::LoadingProtocol seriesOf(protocol::RowSource &rows, std::int64_t count, bool ownTimes)
{
    protocol::LoadingProtocol series;
    // The count comes from the summary and only sizes the memory; the loop ends when the source
    // has no more rows.
    series.times.reserve(static_cast<std::size_t>(count));
    series.amplitudes.reserve(static_cast<std::size_t>(count));
    protocol::TableRow row;
    while (rows.next(row)) {
        // The size is read before the push, so numbering starts from 0: three rows get "0", "1"
        // and "2".
        series.times.push_back(ownTimes ? row.time : std::to_string(series.times.size()));
        series.amplitudes.push_back(row.amplitude);
    }
    return series;
}

} // namespace

protocol::GeneratedProtocol planSeries(const protocol::LoadingPlan &plan,
                                       const protocol::PlanSummary &summary)
{
    if (summary.refusal) {
        return {};
    }
    // In point indices the rows' own times are already the numbers wanted, hence ownTimes is true
    // below.
    protocol::PlanRows rows(plan, protocol::TimeMode::pointIndex());
    return {seriesOf(rows, summary.rows, true), summary.peakAmplitude};
}

protocol::GeneratedProtocol signalSeries(protocol::LoadingPlan plan, const protocol::TimeMode &mode,
                                         const protocol::SignalOptions &options,
                                         const protocol::SignalSummary &summary)
{
    if (summary.refused()) {
        return {};
    }
    const double peak = summary.plan.peakAmplitude;
    const auto rows = protocol::signalRows(std::move(plan), mode, options, summary);
    return {seriesOf(*rows, summary.rows, false), peak};
}
