/*
 * Places each stage in the table in one walk, each entry continuing from the row, cycle count and
 * time where the one before it ended.
 */
#include "protocol/stage_schedule.h"

#include "protocol/stage_walk.h"

#include <algorithm>

namespace protocol {

std::vector<ScheduledStage> stageSchedule(const LoadingPlan &plan, const TimeMode &mode,
                                          const PlanSummary &summary)
{
    std::vector<ScheduledStage> schedule;
    if (summary.refusal) {
        return schedule;
    }
    schedule.reserve(plan.stages.size());
    ScheduledStage before;
    walkStages(plan, mode, summary.decimals,
               [&](std::size_t index, const StageTotals &totals, const PlanClock &, double end) {
                   ScheduledStage stage;
                   // `before` starts out all zeros, its last row being the start row, so the first
                   // stage begins at row 1; with 4 segments and 2 holds it ends at row 6, and the
                   // next begins at 7.
                   stage.firstRow = before.lastRow + 1;
                   stage.lastRow = before.lastRow + totals.segments + totals.holds;
                   stage.cyclesSoFar = before.cyclesSoFar + plan.stages[index].cycles;
                   stage.start = before.end;
                   // The rows' times never go back, where a large sum rounds a stage's end
                   // below the end before it.
                   stage.end = std::max(before.end, end);
                   schedule.push_back(stage);
                   before = stage;
               });
    return schedule;
}

} // namespace protocol
