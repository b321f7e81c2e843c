#pragma once

#include "protocol/loading_plan.h"
#include "protocol/plan_summary.h"

// The plan as the window's columns take it: amplitudes with the columns' two decimals, and no
// holds, as the columns count points, not seconds.
protocol::LoadingPlan windowPlan(protocol::LoadingPlan plan);

// The rows of a windowPlan as the window's two series, the times as point indices, given its
// summary in point indices at the window's kMaxProtocolRows. A plan the summary refuses gives
// none.
protocol::LoadingProtocol planSeries(const protocol::LoadingPlan &plan,
                                     const protocol::PlanSummary &summary);
