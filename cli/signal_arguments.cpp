/*
 * Builds the signal options from the typed arguments, or returns the first problem found as text.
 * A clash between the two sampling options is caught first, then each value is read, and last the
 * finished options are checked against one another and the time mode. The key of the sampling
 * option in use is carried along, so that a message names the option the user typed.
 */
#include "cli/signal_arguments.h"

#include "cli/cli_texts.h"
#include "cli/option_words.h"
#include "protocol/message_pattern.h"
#include "protocol/sample_interval.h"
#include "protocol/signal_messages.h"

#include <optional>
#include <string_view>

namespace {

using protocol::filled;

constexpr std::string_view kInterval = "sample-interval";
constexpr std::string_view kRate = "sample-rate";

// A value its check has passed as a number above 0, read as typed, or as its nearest double when
// it has more digits than are held exactly.
std::optional<protocol::ExactDecimal> exactValue(const TypedArguments &arguments,
                                                 std::string_view key)
{
    // Asked of the given options, not of the text, because an option left out still has an entry
    // holding its default or nothing.
    if (!arguments.has(key)) {
        return std::nullopt;
    }
    const std::string &text = arguments.text(key);
    return protocol::exactDecimalOfTyped(text, arguments.number(key));
}

// The problem worded with the options that make it.
std::string optionProblem(protocol::SignalOptionProblem problem, std::string_view sampling,
                          const CliTexts &texts, protocol::Language language)
{
    using enum protocol::SignalOptionProblem;
    switch (problem) {
    case SamplingNeedsSeconds:
        return filled(texts.needsSeconds, {optionName(sampling)});
    case SineNeedsSeconds:
        return filled(texts.needsSeconds, {"--shape sine"});
    case MaxSpeedNeedsSeconds:
        return filled(texts.needsSeconds, {"--max-speed"});
    case StepWithSampling:
        return filled(texts.notTogether, {"--max-step", optionName(sampling)});
    case TimeDecimalsWithSampling:
        return filled(texts.notTogether, {"--time-decimals", optionName(sampling)});
    // No option is named for this one, so it leaves the switch for the general message.
    case ValueNotPositive:
        break;
    }
    return protocol::signalOptionMessage(problem, language);
}

} // namespace

std::variant<protocol::SignalOptions, std::string> signalOptions(const TypedArguments &arguments,
                                                                 const protocol::TimeMode &mode,
                                                                 protocol::Language language)
{
    const CliTexts &texts = cliTexts(language);
    // Must come before `sampling` is chosen, which would otherwise take the rate and silently drop
    // the interval.
    if (arguments.has(kInterval) && arguments.has(kRate)) {
        return filled(texts.notTogether, {optionName(kInterval), optionName(kRate)});
    }
    // With neither option given this names the interval, and the has() test below then leaves the
    // sample interval unset.
    const std::string_view sampling = arguments.has(kRate) ? kRate : kInterval;
    protocol::SignalOptions options;
    // Dereferenced without a test: the shape's text, typed or default, must be one of
    // kShapeChoices.
    options.shape = *choiceValue(kShapeChoices, arguments.text("shape"));
    options.maxStep = exactValue(arguments, "max-step");
    options.maxSpeed = exactValue(arguments, "max-speed");
    if (arguments.has(sampling)) {
        // Either option ends up as an interval, so what follows has one form to deal with.
        auto interval = protocol::readSampleInterval(
            arguments.text(sampling),
            sampling == kRate ? protocol::SamplingValue::Rate : protocol::SamplingValue::Interval,
            language);
        // The message repeats the option as typed, such as "--sample-rate 50", followed by the
        // reason.
        if (const auto *problem = std::get_if<std::string>(&interval)) {
            return filled(texts.optionValueProblem, {arguments.asTyped(sampling), *problem});
        }
        options.sampleInterval = std::get<protocol::ExactDecimal>(interval);
    }
    // Any --time-decimals, auto too, is an option that sampled times leave unused.
    const std::optional<int> timeDecimals =
        arguments.has("time-decimals") ? std::optional(0) : std::nullopt;
    if (const auto problem = protocol::signalOptionProblem(options, mode, timeDecimals)) {
        return optionProblem(*problem, sampling, texts, language);
    }
    return options;
}
