#include "protocol/signal_options.h"

#include <algorithm>
#include <array>

namespace protocol {

std::optional<SignalOptionProblem> signalOptionProblem(const SignalOptions &options,
                                                       const TimeMode &mode,
                                                       std::optional<int> timeDecimals)
{
    const auto isZero = [](const std::optional<ExactDecimal> *value) {
        return *value && (*value)->mantissa == 0;
    };
    const std::array values{&options.sampleInterval, &options.maxStep, &options.maxSpeed};
    if (std::any_of(values.begin(), values.end(), isZero)) {
        return SignalOptionProblem::ValueNotPositive;
    }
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
