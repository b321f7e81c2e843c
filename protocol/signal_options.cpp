/*
 * Checks the signal options against each other and against the plan's time, and returns only the
 * first problem found: zero values, then what the point index rules out, then clashes with
 * sampling.
 */
#include "protocol/signal_options.h"

namespace protocol {

std::optional<SignalOptionProblem> signalOptionProblem(const SignalOptions &options,
                                                       const TimeMode &mode,
                                                       std::optional<int> timeDecimals)
{
    // An unset option passes; a set one is zero when its mantissa is, whatever its exponent.
    for (const std::optional<ExactDecimal> *value :
         {&options.sampleInterval, &options.maxStep, &options.maxSpeed}) {
        if (*value && (*value)->mantissa == 0) {
            return SignalOptionProblem::ValueNotPositive;
        }
    }
    // A largest step is not refused here, since it limits amplitude and needs no seconds.
    if (mode.base == TimeMode::Base::PointIndex) {
        if (options.sampleInterval) {
            return SignalOptionProblem::SamplingNeedsSeconds;
        }
        if (options.shape == SignalShape::Sine) {
            return SignalOptionProblem::SineNeedsSeconds;
        }
        if (options.maxSpeed) {
            return SignalOptionProblem::MaxSpeedNeedsSeconds;
        }
    }
    if (options.sampleInterval && options.maxStep) {
        return SignalOptionProblem::StepWithSampling;
    }
    if (options.sampleInterval && timeDecimals) {
        return SignalOptionProblem::TimeDecimalsWithSampling;
    }
    return std::nullopt;
}

} // namespace protocol
