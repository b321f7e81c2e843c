#pragma once

#include "protocol/loading_plan.h"
#include "protocol/time_mode.h"

#include <cstddef>
#include <optional>

// The first stage whose first cycle, in a time in seconds, writes two rows in a row with the same
// time: a step, or a hold, too short for the written thousandths of a second. None for the point
// index or a plan summarizePlan refuses.
std::optional<std::size_t> stageWithRepeatedTimes(const protocol::LoadingPlan &plan,
                                                  const protocol::TimeMode &mode);
