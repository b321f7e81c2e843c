#pragma once

#include "protocol/loading_protocol.h"

#include <cstdint>
#include <vector>

namespace protocol {

// A stretch of a plan: `cycles` cycles at one amplitude. Valid stages have a finite amplitude
// above 0 and at least one cycle (see stageRefusal in plan_summary.h).
struct Stage {
    double amplitude = 0;
    std::int64_t cycles = 0;

    friend bool operator==(const Stage &, const Stage &) = default;
};

// Stages in the order they are run, and whether the plan returns to zero between peaks. A plan
// with no stages expands to the start row alone.
struct LoadingPlan {
    std::vector<Stage> stages;
    ZeroOption zeroOption = ZeroOption::WithZero;
};

} // namespace protocol
