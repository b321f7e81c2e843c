/*
 * Checks the numbers of a stage and the text of its unit, and words what is wrong. The checks give
 * a StageFault, which stageFaultMessage alone turns into text, so a rule reads the same whether a
 * single value or a whole stage was checked. valueFault serves one column at a time; stageFault
 * goes through a stage and stops at its first fault.
 */
#include "protocol/stage_values.h"

#include "protocol/message_catalogue.h"
#include "protocol/number_writing.h"
#include "protocol/plan_messages.h"
#include "protocol/plan_summary.h"
#include "protocol/text_encoding.h"

#include <algorithm>
#include <cmath>

namespace protocol {
namespace {

std::optional<StageFault> amplitudeFault(double amplitude)
{
    // The negated comparison is also true for a value that is not a number, which `amplitude <= 0`
    // would let through. Infinity passes here and is caught by the upper limit.
    if (!(amplitude > 0)) {
        return StageFault::AmplitudeNotPositive;
    }
    if (amplitude > kMaxPlanAmplitude) {
        return StageFault::AmplitudeTooLarge;
    }
    return std::nullopt;
}

std::optional<StageFault> cyclesFault(double cycles)
{
    // The range comes first and turns away infinity and values that are not numbers; the floor
    // test then refuses fractions such as 2.5.
    if (!(cycles >= 1 && cycles <= static_cast<double>(kMaxPlanRows)) ||
        cycles != std::floor(cycles)) {
        return StageFault::CyclesOutOfRange;
    }
    return std::nullopt;
}

std::optional<StageFault> negativeAmplitudeFault(double amplitude)
{
    // Unlike the amplitude, 0 is allowed here.
    if (!(amplitude >= 0)) {
        return StageFault::NegativeBelowZero;
    }
    if (amplitude > kMaxPlanAmplitude) {
        return StageFault::NegativeTooLarge;
    }
    return std::nullopt;
}

} // namespace

std::optional<StageFault> valueFault(PlanColumn column, double value)
{
    switch (column) {
    case PlanColumn::Amplitude:
        return amplitudeFault(value);
    case PlanColumn::Cycles:
        return cyclesFault(value);
    case PlanColumn::NegativeAmplitude:
        return negativeAmplitudeFault(value);
    case PlanColumn::Hold:
        // Holds and rates have no upper limit to stop infinity, so they need the test for a finite
        // value.
        if (!(value >= 0 && std::isfinite(value))) {
            return StageFault::HoldOutOfRange;
        }
        break;
    case PlanColumn::Rate:
        if (!(value > 0 && std::isfinite(value))) {
            return StageFault::RateOutOfRange;
        }
        break;
    }
    return std::nullopt;
}

std::optional<StageFault> stageFault(const Stage &stage)
{
    if (const auto fault = amplitudeFault(stage.amplitude)) {
        return fault;
    }
    if (const auto fault = cyclesFault(static_cast<double>(stage.cycles))) {
        return fault;
    }
    for (const PlanColumn column : kOptionalColumns) {
        // An optional value that is not set breaks no rule.
        if (const auto &value = optionalValue(stage, column)) {
            if (const auto fault = valueFault(column, *value)) {
                return fault;
            }
        }
    }
    return std::nullopt;
}

std::string stageFaultMessage(StageFault fault, Language language)
{
    const std::string largest = writeWhole(kMaxPlanAmplitude);
    switch (fault) {
    case StageFault::AmplitudeNotPositive:
        return message(Message::AmplitudeNotPositive, language);
    case StageFault::AmplitudeTooLarge:
        return message(Message::AmplitudeOverLimit, language, {largest});
    case StageFault::CyclesOutOfRange:
        return message(Message::CyclesOutOfRange, language, {std::to_string(kMaxPlanRows)});
    case StageFault::NegativeBelowZero:
        return message(Message::NegativeBelowZero, language);
    case StageFault::NegativeTooLarge:
        return message(Message::NegativeOverLimit, language, {largest});
    case StageFault::HoldOutOfRange:
        return message(Message::HoldOutOfRange, language);
    case StageFault::RateOutOfRange:
        return message(Message::RateOutOfRange, language);
    }
    // Each fault returns above; this is for a value outside the enumeration.
    return {};
}

std::optional<std::string> valueProblem(PlanColumn column, double value, Language language)
{
    if (const auto fault = valueFault(column, value)) {
        return stageFaultMessage(*fault, language);
    }
    return std::nullopt;
}

std::optional<std::string> unitProblem(std::string_view unit, Language language)
{
    // Searching by byte is enough: these are all ASCII characters, and UTF-8 never uses their
    // bytes inside a longer character.
    if (unit.find_first_of(",;\t\"\r\n") != std::string_view::npos) {
        return message(Message::UnitSeparator, language, {quotedCell(unit)});
    }
    if (!isUtf8Text(unit)) {
        return message(Message::UnitNotUtf8, language);
    }
    // Counts the bytes that begin a character, leaving out continuation bytes (10xxxxxx): "kN·m"
    // is 5 bytes but 4 characters. This holds only for valid UTF-8, so the check above must come
    // first.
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
