#pragma once

#include "protocol/cycle_shape.h"
#include "protocol/loading_plan.h"
#include "protocol/plan_clock.h"
#include "protocol/time_mode.h"

#include <cstddef>
#include <functional>

namespace protocol {

// Walks the stages in order with the clock the rows keep, handing `visit` each stage's index,
// totals (the last stage's with the plan's closing return to zero, as the rows add it), the clock
// at the stage's end and that end's time. Takes time in the number of stages. Stops, giving
// false, at a stage whose travel does not fit or whose end time is not finite; decimals are the
// plan's amplitude decimals.
using StageVisit = std::function<void(std::size_t index, const StageTotals &totals,
                                      const PlanClock &clock, double end)>;
bool walkStages(const LoadingPlan &plan, const TimeMode &mode, int decimals,
                const StageVisit &visit);

} // namespace protocol
