/*
 * Expands a plan into two parallel series, one entry in each per row, after summarizing it to
 * learn whether it is accepted.
 */
#include "plan_series.h"

#include "plan_rows.h"
#include "plan_summary.h"

protocol::LoadingProtocol planSeries(const protocol::LoadingPlan &plan)
{
    const protocol::TimeMode pointIndex = protocol::TimeMode::pointIndex();
    protocol::LoadingProtocol series;
    // A refusal returns before a row is expanded; otherwise the summary's count sizes both series
    // in advance.
    const protocol::PlanSummary summary =
        protocol::summarizePlan(plan, pointIndex, protocol::kMaxProtocolRows);
    if (summary.refusal) {
        return series;
    }
    series.times.reserve(static_cast<std::size_t>(summary.rows));
    series.amplitudes.reserve(static_cast<std::size_t>(summary.rows));
    protocol::PlanRows rows(plan, pointIndex);
    protocol::TableRow row;
    while (rows.next(row)) {
        series.times.push_back(row.time);
        series.amplitudes.push_back(row.amplitude);
    }
    return series;
}
