#pragma once

#include "protocol/loading_plan.h"
#include "protocol/plan_summary.h"

// The plan's rows as the window's two series, the times as point indices, given the plan's summary
// in point indices at the window's kMaxProtocolRows. A plan the summary refuses gives none.
protocol::LoadingProtocol planSeries(const protocol::LoadingPlan &plan,
                                     const protocol::PlanSummary &summary);
