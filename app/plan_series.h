#pragma once

#include "loading_plan.h"

// The plan's rows as the window's two series, the times as point indices. A plan over the
// window's kMaxProtocolRows rows, or one that summarizePlan refuses, gives none.
protocol::LoadingProtocol planSeries(const protocol::LoadingPlan &plan);
