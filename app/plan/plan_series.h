#pragma once

#include "protocol/generated_protocol.h"
#include "protocol/loading_plan.h"
#include "protocol/plan_summary.h"

// The plan's rows as the window's protocol, the times as point indices, scaled to the plan's
// peak, given the plan's summary in point indices at the window's kMaxProtocolRows. A plan the
// summary refuses gives no rows.
protocol::GeneratedProtocol planSeries(const protocol::LoadingPlan &plan,
                                       const protocol::PlanSummary &summary);
