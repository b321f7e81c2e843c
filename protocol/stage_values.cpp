#include "protocol/stage_values.h"

#include "protocol/message_pattern.h"
#include "protocol/number_writing.h"
#include "protocol/plan_messages.h"
#include "protocol/plan_summary.h"
#include "protocol/text_encoding.h"

#include <algorithm>
#include <cmath>

namespace protocol {
namespace {

// The broken rules in one language; {1} is the limit, or the unit as quoted.
struct StageTexts {
    const char *amplitudeNotPositive;
    const char *amplitudeTooLarge;
    const char *cyclesOutOfRange;
    const char *negativeBelowZero;
    const char *negativeTooLarge;
    const char *holdOutOfRange;
    const char *rateOutOfRange;
    const char *unitSeparator;
    const char *unitNotUtf8;
    const char *unitTooLong; // {1} the unit, {2} the most characters
};

constexpr StageTexts kChinese{
    .amplitudeNotPositive = "幅值须大于 0",
    .amplitudeTooLarge = "幅值超过上限 {1}",
    .cyclesOutOfRange = "循环次数须为 1 到 {1} 之间的整数",
    .negativeBelowZero = "负向幅值须不小于 0",
    .negativeTooLarge = "负向幅值超过上限 {1}",
    .holdOutOfRange = "峰值停留须为不小于 0 的秒数",
    .rateOutOfRange = "速率须为大于 0 的数",
    .unitSeparator = "单位{1}不能含有逗号、分号、制表符、引号或换行",
    .unitNotUtf8 = "单位不是 UTF-8 文本",
    .unitTooLong = "单位{1}超过 {2} 个字符",
};

constexpr StageTexts kEnglish{
    .amplitudeNotPositive = "the amplitude must be above 0",
    .amplitudeTooLarge = "the amplitude is over the limit of {1}",
    .cyclesOutOfRange = "the cycles must be a whole number from 1 to {1}",
    .negativeBelowZero = "the negative amplitude must be at least 0",
    .negativeTooLarge = "the negative amplitude is over the limit of {1}",
    .holdOutOfRange = "the hold must be 0 seconds or more",
    .rateOutOfRange = "the rate must be a number above 0",
    .unitSeparator = "the unit {1} may not hold a comma, semicolon, tab, quote or line break",
    .unitNotUtf8 = "the unit is not UTF-8 text",
    .unitTooLong = "the unit {1} is longer than {2} characters",
};

const StageTexts &textsIn(Language language)
{
    return language == Language::English ? kEnglish : kChinese;
}

std::optional<StageFault> amplitudeFault(double amplitude)
{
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
    if (!(cycles >= 1 && cycles <= static_cast<double>(kMaxPlanRows)) ||
        cycles != std::floor(cycles)) {
        return StageFault::CyclesOutOfRange;
    }
    return std::nullopt;
}

std::optional<StageFault> negativeAmplitudeFault(double amplitude)
{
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
    const StageTexts &texts = textsIn(language);
    switch (fault) {
    case StageFault::AmplitudeNotPositive:
        return texts.amplitudeNotPositive;
    case StageFault::AmplitudeTooLarge:
        return filled(texts.amplitudeTooLarge, {writeWhole(kMaxPlanAmplitude)});
    case StageFault::CyclesOutOfRange:
        return filled(texts.cyclesOutOfRange, {std::to_string(kMaxPlanRows)});
    case StageFault::NegativeBelowZero:
        return texts.negativeBelowZero;
    case StageFault::NegativeTooLarge:
        return filled(texts.negativeTooLarge, {writeWhole(kMaxPlanAmplitude)});
    case StageFault::HoldOutOfRange:
        return texts.holdOutOfRange;
    case StageFault::RateOutOfRange:
        return texts.rateOutOfRange;
    }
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
    if (unit.find_first_of(",;\t\"\r\n") != std::string_view::npos) {
        return filled(textsIn(language).unitSeparator, {quotedCell(unit)});
    }
    if (!isUtf8Text(unit)) {
        return std::string(textsIn(language).unitNotUtf8);
    }
    const auto characters = std::count_if(unit.begin(), unit.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    if (static_cast<std::size_t>(characters) > kMaxUnitCharacters) {
        return filled(textsIn(language).unitTooLong,
                      {quotedCell(unit), std::to_string(kMaxUnitCharacters)});
    }
    return std::nullopt;
}

} // namespace protocol
