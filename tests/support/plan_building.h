#pragma once

#include "protocol/loading_plan.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// Plans written out in a test's table of cases, each setting given in one call.

// A stage: its amplitude and cycles, and what it may set of its own.
inline protocol::Stage stage(double amplitude, std::int64_t cycles,
                             std::optional<double> negative = std::nullopt,
                             std::optional<double> hold = std::nullopt,
                             std::optional<double> rate = std::nullopt)
{
    protocol::Stage made(amplitude, cycles);
    made.negativeAmplitude = negative;
    made.holdSeconds = hold;
    made.rate = rate;
    return made;
}

// A plan of the stages, pushing first and not ending at zero unless told otherwise.
inline protocol::LoadingPlan
plan(std::vector<protocol::Stage> stages, protocol::ZeroOption zero,
     protocol::FirstDirection direction = protocol::FirstDirection::Push, bool endAtZero = false)
{
    protocol::LoadingPlan made(std::move(stages), zero);
    made.firstDirection = direction;
    made.endAtZero = endAtZero;
    return made;
}
