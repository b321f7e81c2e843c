#pragma once

#include "protocol/exact_decimal.h"
#include "protocol/loading_plan.h"
#include "protocol/plan_clock.h"
#include "protocol/signal_options.h"
#include "protocol/time_mode.h"

#include <cstdint>
#include <optional>

namespace protocol {

// How the moves of a plan (PlanMove) are timed and cut into rows under signal options, worked
// out in exact decimals from the stage's own values, one stage at a time. Points are in units of
// the last of `decimals` amplitude decimals.
class MoveCuts
{
public:
    MoveCuts(const LoadingPlan &plan, const TimeMode &mode, const SignalOptions &options,
             int decimals);

    // The stage's rate (in rate mode), hold and points per cycle; false when one of them, or the
    // plan's rate or period, is no decimal that exactDecimalOf holds.
    bool enterStage(const Stage &stage, int pointsPerCycle);

    // The rows a move is written as: its samples (0 for a segment that takes no time), its steps,
    // or 1 when it is not cut. None for a count beyond 62 bits.
    std::optional<std::int64_t> rows(std::int64_t from, std::int64_t to, bool hold) const;

    // The seconds a move of `rows` rows takes as the command runs it: whole samples when sampled,
    // else the plan's own time of the move.
    double seconds(std::int64_t from, std::int64_t to, bool hold, std::int64_t rows) const;
    // Its peak speed (amplitude units per second) and acceleration; 0 for a hold.
    double peakSpeed(std::int64_t from, std::int64_t to, bool hold, std::int64_t rows) const;
    double peakAcceleration(std::int64_t from, std::int64_t to, bool hold, std::int64_t rows) const;
    // Whether its peak speed is above the options' largest.
    bool tooFast(std::int64_t from, std::int64_t to, bool hold, std::int64_t rows) const;

    SignalShape shape() const { return m_options.shape; }
    bool quarterWaves() const { return m_quarterWaves; }

private:
    // The move's exact time as a quotient, none for a hold or a time that counts points.
    struct Fraction {
        ExactDecimal numerator;
        ExactDecimal denominator;
    };
    Fraction exactSeconds(std::int64_t path, bool hold) const;
    ExactDecimal travelOf(std::int64_t from, std::int64_t to) const;

    TimeMode m_mode;
    SignalOptions m_options;
    int m_decimals;
    bool m_quarterWaves;
    double m_unitsPerAmplitude;
    PlanClock m_clock;

    // The stage's values as exact decimals, for the rows and the speed limit.
    ExactDecimal m_rate;
    ExactDecimal m_hold;
    ExactDecimal m_period;
    int m_points = 1;
};

} // namespace protocol
