#pragma once

#include "protocol/exact_decimal.h"
#include "protocol/time_mode.h"

#include <optional>

namespace protocol {

// How the command runs between two corner points.
enum class SignalShape {
    Triangle, // straight segments, the plan's own rows
    // Smooth cycles: with returns to zero, a quarter wave between 0 and each peak; without, a
    // half-cosine over every segment, each starting and ending at rest. Holds stay flat.
    Sine,
};

// How the command a controller plays is made from a plan. Left as they are, the rows are the
// plan's own corner points.
struct SignalOptions {
    SignalShape shape = SignalShape::Triangle;
    // Seconds between samples, with at most kMaxDecimals decimals (see sample_interval.h): rows
    // at k x interval, each segment's and hold's exact time rounded up to whole samples.
    std::optional<ExactDecimal> sampleInterval;
    // The largest change of amplitude from row to row: each segment cut into the fewest equal
    // steps no larger than it.
    std::optional<ExactDecimal> maxStep;
    // The fastest the command may move, in amplitude units per second.
    std::optional<ExactDecimal> maxSpeed;

    bool cutsMoves() const { return sampleInterval.has_value() || maxStep.has_value(); }
};

// Options that do not go together, or with the plan's time.
enum class SignalOptionProblem {
    ValueNotPositive,         // an interval, step or speed of 0
    SamplingNeedsSeconds,     // sampling with the point index
    SineNeedsSeconds,         // the sine shape with the point index
    MaxSpeedNeedsSeconds,     // a speed limit with the point index
    StepWithSampling,         // both a step and a sample interval
    TimeDecimalsWithSampling, // the times of samples take the interval's decimals
};

// `timeDecimals` are the plan's chosen time decimals, none for auto.
std::optional<SignalOptionProblem> signalOptionProblem(const SignalOptions &options,
                                                       const TimeMode &mode,
                                                       std::optional<int> timeDecimals);

} // namespace protocol
