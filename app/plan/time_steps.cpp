#include "app/plan/time_steps.h"

#include "protocol/plan_rows.h"

#include <string>

namespace {

// The start row, a cycle's points and its held peaks.
constexpr int kRowsToLookAt = 9;

bool repeatsATime(const protocol::LoadingPlan &plan, const protocol::TimeMode &mode)
{
    protocol::PlanRows rows(plan, mode);
    protocol::TableRow row;
    std::string previous;
    for (int read = 0; read < kRowsToLookAt && rows.next(row); ++read) {
        if (read > 0 && row.time == previous) {
            return true;
        }
        previous = row.time;
    }
    return false;
}

} // namespace

std::optional<std::size_t> stageWithRepeatedTimes(const protocol::LoadingPlan &plan,
                                                  const protocol::TimeMode &mode)
{
    if (mode.base == protocol::TimeMode::Base::PointIndex) {
        return std::nullopt;
    }
    // Each stage alone, from the start row, so that the plan's rows before it need no writing.
    protocol::LoadingPlan single = plan;
    for (std::size_t stage = 0; stage < plan.stages.size(); ++stage) {
        single.stages = {plan.stages[stage]};
        if (repeatsATime(single, mode)) {
            return stage;
        }
    }
    return std::nullopt;
}
