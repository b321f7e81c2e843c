#pragma once

#include "protocol/generated_protocol.h"
#include "protocol/loading_plan.h"
#include "protocol/plan_summary.h"

// The plan as its preview draws it: with its own decimals, as the exports write it, and no holds,
// as the preview counts points, not seconds.
protocol::LoadingPlan previewPlan(protocol::LoadingPlan plan);

// The plan as the window's columns take it: a previewPlan with the columns' two decimals.
protocol::LoadingPlan windowPlan(protocol::LoadingPlan plan);

// The rows of a previewPlan or windowPlan as the window's protocol, the times as point indices,
// scaled to the plan's peak, given its summary in point indices at the window's kMaxProtocolRows.
// A plan the summary refuses gives no rows.
protocol::GeneratedProtocol planSeries(const protocol::LoadingPlan &plan,
                                       const protocol::PlanSummary &summary);
