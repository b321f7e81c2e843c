#include "protocol/stage_values.h"

#include "protocol/message_catalogue.h"
#include "protocol/number_writing.h"
#include "protocol/plan_messages.h"
#include "protocol/plan_summary.h"
#include "protocol/text_encoding.h"

#include <algorithm>
#include <cmath>

namespace protocol {

std::optional<std::string> amplitudeProblem(double amplitude, Language language)
{
    if (!(amplitude > 0)) {
        return message(Message::AmplitudeNotPositive, language);
    }
    if (amplitude > kMaxPlanAmplitude) {
        return message(Message::AmplitudeOverLimit, language, {writeWhole(kMaxPlanAmplitude)});
    }
    return std::nullopt;
}

std::optional<std::string> cyclesProblem(double cycles, Language language)
{
    if (!(cycles >= 1 && cycles <= static_cast<double>(kMaxPlanRows)) ||
        cycles != std::floor(cycles)) {
        return message(Message::CyclesOutOfRange, language, {std::to_string(kMaxPlanRows)});
    }
    return std::nullopt;
}

std::optional<std::string> negativeAmplitudeProblem(double amplitude, Language language)
{
    if (!(amplitude >= 0)) {
        return message(Message::NegativeBelowZero, language);
    }
    if (amplitude > kMaxPlanAmplitude) {
        return message(Message::NegativeOverLimit, language, {writeWhole(kMaxPlanAmplitude)});
    }
    return std::nullopt;
}

std::optional<std::string> holdProblem(double seconds, Language language)
{
    if (!(seconds >= 0 && std::isfinite(seconds))) {
        return message(Message::HoldOutOfRange, language);
    }
    return std::nullopt;
}

std::optional<std::string> rateProblem(double rate, Language language)
{
    if (!(rate > 0 && std::isfinite(rate))) {
        return message(Message::RateOutOfRange, language);
    }
    return std::nullopt;
}

std::optional<std::string> optionalValueProblem(PlanColumn column, double value, Language language)
{
    switch (column) {
    case PlanColumn::NegativeAmplitude:
        return negativeAmplitudeProblem(value, language);
    case PlanColumn::Hold:
        return holdProblem(value, language);
    default:
        return rateProblem(value, language);
    }
}

std::optional<std::string> unitProblem(std::string_view unit, Language language)
{
    if (unit.find_first_of(",;\t\"\r\n") != std::string_view::npos) {
        return message(Message::UnitSeparator, language, {quotedCell(unit)});
    }
    if (!isUtf8Text(unit)) {
        return message(Message::UnitNotUtf8, language);
    }
    const auto characters = std::count_if(unit.begin(), unit.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    if (static_cast<std::size_t>(characters) > kMaxUnitCharacters) {
        return message(Message::UnitTooLong, language,
                       {quotedCell(unit), std::to_string(kMaxUnitCharacters)});
    }
    return std::nullopt;
}

} // namespace protocol
