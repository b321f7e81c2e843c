#pragma once

#include "protocol/generated_protocol.h"
#include "protocol/loading_plan.h"
#include "protocol/plan_summary.h"
#include "protocol/signal_options.h"
#include "protocol/signal_summary.h"
#include "protocol/time_mode.h"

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

// The command the exports write of the plan, the row's number in place of its time, so that
// sampled rows are drawn against time; given summarizeSignal's summary of it at the window's
// kMaxProtocolRows. A command the summary refuses gives no rows.
protocol::GeneratedProtocol signalSeries(protocol::LoadingPlan plan, const protocol::TimeMode &mode,
                                         const protocol::SignalOptions &options,
                                         const protocol::SignalSummary &summary);
