#pragma once

#include "protocol/loading_plan.h"
#include "protocol/plan_clock.h"
#include "protocol/time_mode.h"

#include <cstdint>
#include <optional>

namespace protocol {

// What parts two successive rows of a stage in the least time.
enum class ShortStep {
    RateSegment,   // a segment, timed by its travel at a rate
    PeriodSegment, // a segment, timed as a share of a period
    Hold,          // the hold at a peak
    NoTravel,      // a segment whose ends are written alike, which takes no time at a rate
};

struct StageStep {
    double seconds = 0;
    ShortStep kind = ShortStep::RateSegment;
};

// The least time between two rows of the stage the clock has entered, whose segments travel at
// least `shortestPath` (units of the last amplitude decimal).
StageStep shortestStep(const PlanClock &clock, const TimeMode &mode, const Stage &stage,
                       std::int64_t shortestPath);

// One unit of the last of `decimals` (0 to kMaxDecimals) decimals, in seconds: 0.001 for 3.
double lastTimeUnit(int decimals);

// Two exact times at least one unit of the last decimal apart are never written alike, since
// rounding keeps their order: the fewest decimals from kFewestAutoTimeDecimals to kMaxDecimals of
// which a step of `seconds` is at least one unit; none when not even kMaxDecimals do.
std::optional<int> fewestTimeDecimals(double seconds);

// Below this many units of its last decimal, a time has all its decimals among the 15
// significant digits it is written from, and the rounding of the sums it comes from stays far
// below one unit.
inline constexpr double kMostTimeUnits = 1e14;

} // namespace protocol
