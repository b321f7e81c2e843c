/*
 * Puts the outcome of a signal summary into words: one message for why a command is refused, or
 * the name and value lines that describe it. The refusal text draws on the option messages here
 * and on the plan's messages, and its speed goes through the same summaryFigure as the summary
 * lines, so both write figures alike.
 */
#include "protocol/signal_messages.h"

#include "protocol/message_catalogue.h"
#include "protocol/number_writing.h"
#include "protocol/plan_messages.h"

namespace protocol {
namespace {

// Speeds and accelerations are worked out, not typed: six significant digits tell them.
constexpr int kFigureDigits = 6;

} // namespace

// The value is reduced to kFigureDigits significant digits first, so the shortest writing works on
// the reduced number and not on all the digits of the double.
std::string summaryFigure(double value)
{
    return writeShortest(withSignificantDigits(value, kFigureDigits));
}

std::string signalOptionMessage(SignalOptionProblem problem, Language language)
{
    switch (problem) {
    case SignalOptionProblem::ValueNotPositive:
        return message(Message::SignalValueNotPositive, language);
    case SignalOptionProblem::SamplingNeedsSeconds:
        return message(Message::SamplingNeedsSeconds, language);
    case SignalOptionProblem::SineNeedsSeconds:
        return message(Message::SineNeedsSeconds, language);
    case SignalOptionProblem::MaxSpeedNeedsSeconds:
        return message(Message::MaxSpeedNeedsSeconds, language);
    case SignalOptionProblem::StepWithSampling:
        return message(Message::StepWithSampling, language);
    // Leaves the switch for the return below it, so every path returns a message without a default
    // case, which would keep compilers from warning about an enumerator not handled here.
    case SignalOptionProblem::TimeDecimalsWithSampling:
        break;
    }
    return message(Message::TimeDecimalsWithSampling, language);
}

// Reasons are tried in a fixed order: options, then the plan, then the signal itself. If several
// are set, the first one found is the one told.
std::string signalRefusalMessage(const SignalSummary &summary, std::int64_t rowLimit,
                                 Language language)
{
    if (summary.optionProblem) {
        return signalOptionMessage(*summary.optionProblem, language);
    }
    if (summary.plan.refusal) {
        return planRefusalMessage(summary.plan, rowLimit, language);
    }
    // An empty text means that nothing was refused.
    if (!summary.refusal) {
        return {};
    }
    if (*summary.refusal == SignalRefusal::TooManyRows) {
        return message(Message::SignalTooManyRows, language,
                       {std::to_string(summary.rows), std::to_string(rowLimit)});
    }
    // Every refusal other than TooManyRows arrives here and is worded as too fast, so a new
    // SignalRefusal value needs its own branch above.
    return stageProblemMessage(summary.tooFastStage,
                               message(Message::TooFast, language,
                                       {summaryFigure(summary.tooFastSpeed), summary.speedLimit}),
                               language);
}

std::vector<std::pair<std::string, std::string>>
summaryLines(const SignalSummary &summary, const std::string &unit, Language language)
{
    // A plan without a unit still needs a word to fill the speed and acceleration names, so the
    // language's general word stands in.
    const std::string amplitudeUnit =
        unit.empty() ? std::string(messageText(Message::AmplitudeUnitWord, language)) : unit;
    std::vector<std::pair<std::string, std::string>> lines{
        {message(Message::SummaryStages, language), std::to_string(summary.stages)},
        {message(Message::SummaryRows, language), std::to_string(summary.rows)},
    };
    if (summary.duration) {
        lines.emplace_back(message(Message::SummaryDuration, language), *summary.duration);
    }
    // A lengthening is listed only beside a duration and only when above 0, so a command that
    // sampling leaves at its length has no such line.
    if (summary.duration && summary.lengthenedSeconds > 0) {
        lines.emplace_back(message(Message::SummaryLengthened, language),
                           summaryFigure(summary.lengthenedSeconds));
    }
    // The peak amplitude keeps the plan's own decimals; the six-digit figure is for worked-out
    // values.
    lines.emplace_back(message(Message::SummaryPeakAmplitude, language),
                       writeDecimals(summary.plan.peakAmplitude, summary.plan.decimals));
    if (summary.peakSpeed) {
        lines.emplace_back(message(Message::SummaryPeakSpeed, language, {amplitudeUnit}),
                           summaryFigure(*summary.peakSpeed));
    }
    if (summary.peakAcceleration) {
        lines.emplace_back(message(Message::SummaryPeakAcceleration, language, {amplitudeUnit}),
                           summaryFigure(*summary.peakAcceleration));
    }
    return lines;
}

} // namespace protocol
