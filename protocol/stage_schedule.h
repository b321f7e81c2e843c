#pragma once

#include "protocol/loading_plan.h"
#include "protocol/plan_summary.h"
#include "protocol/time_mode.h"

#include <cstdint>
#include <vector>

namespace protocol {

// Where a stage lies in the plan's table, as the exported rows count and time it.
struct ScheduledStage {
    std::int64_t firstRow = 0;    // the start row being 0
    std::int64_t lastRow = 0;     // with the plan's closing return to zero, for the last stage
    std::int64_t cyclesSoFar = 0; // this stage's cycles and all before it
    // The time of the row before the stage, and of its last row: point indices, or seconds
    // before they are written with the summary's time decimals.
    double start = 0;
    double end = 0;
};

// Each stage of a plan that `summary` (summarizePlan's for the plan and the mode) does not
// refuse; nothing for one it refuses.
std::vector<ScheduledStage> stageSchedule(const LoadingPlan &plan, const TimeMode &mode,
                                          const PlanSummary &summary);

} // namespace protocol
