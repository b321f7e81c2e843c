#include "app/plan/plan_series.h"

#include "protocol/plan_rows.h"

#include <utility>

protocol::LoadingPlan previewPlan(protocol::LoadingPlan plan)
{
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

protocol::GeneratedProtocol planSeries(const protocol::LoadingPlan &plan,
                                       const protocol::PlanSummary &summary)
{
    const protocol::TimeMode pointIndex = protocol::TimeMode::pointIndex();
    protocol::LoadingProtocol series;
    if (summary.refusal) {
        return {};
    }
    series.times.reserve(static_cast<std::size_t>(summary.rows));
    series.amplitudes.reserve(static_cast<std::size_t>(summary.rows));
    protocol::PlanRows rows(plan, pointIndex);
    protocol::TableRow row;
    while (rows.next(row)) {
        series.times.push_back(row.time);
        series.amplitudes.push_back(row.amplitude);
    }
    return {std::move(series), summary.peakAmplitude};
}
