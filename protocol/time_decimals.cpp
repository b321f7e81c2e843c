/*
 * Finds the shortest time between two rows of a stage, and the fewest decimals that still tell
 * such a step apart. shortestStep starts from the segment's time on the clock and lets a shorter
 * hold replace it. fewestTimeDecimals measures a step in seconds against the table of units, read
 * through lastTimeUnit.
 */
#include "protocol/time_decimals.h"

#include "protocol/cycle_shape.h"

#include <array>

namespace protocol {
namespace {

// Each written as its literal, so that a step of exactly 0.001 s passes at 3 decimals.
constexpr std::array<double, kMaxDecimals + 1> kLastTimeUnits{1,    1e-1, 1e-2, 1e-3, 1e-4,
                                                              1e-5, 1e-6, 1e-7, 1e-8, 1e-9};

} // namespace

StageStep shortestStep(const PlanClock &clock, const TimeMode &mode, const Stage &stage,
                       std::int64_t shortestPath)
{
    StageStep step{clock.segmentSeconds(shortestPath), ShortStep::PeriodSegment};
    if (mode.base == TimeMode::Base::ConstantRate) {
        step.kind = shortestPath == 0 ? ShortStep::NoTravel : ShortStep::RateSegment;
    }
    // The comparison is strict, so a hold exactly as long as the segment leaves the segment as the
    // answer.
    if (holds(stage) && clock.holdSeconds() < step.seconds) {
        step = {clock.holdSeconds(), ShortStep::Hold};
    }
    return step;
}

double lastTimeUnit(int decimals)
{
    return kLastTimeUnits[static_cast<std::size_t>(decimals)];
}

std::optional<int> fewestTimeDecimals(double seconds)
{
    // Units shrink as decimals grow, so the first that fits is the fewest: 0.00004 s is below the
    // unit of 4 decimals, 0.0001, but not below that of 5, 0.00001.
    for (int decimals = kFewestAutoTimeDecimals; decimals <= kMaxDecimals; ++decimals) {
        if (seconds >= lastTimeUnit(decimals)) {
            return decimals;
        }
    }
    return std::nullopt;
}

} // namespace protocol
