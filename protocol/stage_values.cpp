/*
 * Checks the values of one stage and its unit, giving nothing for a good value and otherwise a
 * sentence in the chosen language. Two tables of the same shape hold the sentences and textsIn
 * picks one. A rule with no number or unit to show returns its text as it stands, the others go
 * through filled. The checks share no changing state, so they can be called in any order.
 */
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

// A text left out of either table would be a null pointer, from which no string can be made, so a
// new field needs its text in both.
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
    // Any language but English gets the Chinese texts.
    return language == Language::English ? kEnglish : kChinese;
}

} // namespace

std::optional<std::string> amplitudeProblem(double amplitude, Language language)
{
    // Written as a negation so that NaN is refused here: it fails every comparison, so "amplitude
    // <= 0" would let it through, and so would the upper limit below.
    if (!(amplitude > 0)) {
        return textsIn(language).amplitudeNotPositive;
    }
    if (amplitude > kMaxPlanAmplitude) {
        return filled(textsIn(language).amplitudeTooLarge, {writeWhole(kMaxPlanAmplitude)});
    }
    return std::nullopt;
}

std::optional<std::string> cyclesProblem(double cycles, Language language)
{
    // NaN fails the range and infinity its upper end. Infinity equals its own floor, so the second
    // test alone would pass it. 2.5 is in range, but its floor is 2, so it is refused.
    if (!(cycles >= 1 && cycles <= static_cast<double>(kMaxPlanRows)) ||
        cycles != std::floor(cycles)) {
        return filled(textsIn(language).cyclesOutOfRange, {std::to_string(kMaxPlanRows)});
    }
    return std::nullopt;
}

std::optional<std::string> negativeAmplitudeProblem(double amplitude, Language language)
{
    // Zero passes here, unlike in amplitudeProblem.
    if (!(amplitude >= 0)) {
        return textsIn(language).negativeBelowZero;
    }
    if (amplitude > kMaxPlanAmplitude) {
        return filled(textsIn(language).negativeTooLarge, {writeWhole(kMaxPlanAmplitude)});
    }
    return std::nullopt;
}

std::optional<std::string> holdProblem(double seconds, Language language)
{
    // There is no upper limit to stop infinity, so it is refused by name.
    if (!(seconds >= 0 && std::isfinite(seconds))) {
        return textsIn(language).holdOutOfRange;
    }
    return std::nullopt;
}

std::optional<std::string> rateProblem(double rate, Language language)
{
    if (!(rate > 0 && std::isfinite(rate))) {
        return textsIn(language).rateOutOfRange;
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
    // Each column other than the two above is judged as a rate.
    default:
        return rateProblem(value, language);
    }
}

std::optional<std::string> unitProblem(std::string_view unit, Language language)
{
    // These are all ASCII, and the bytes of a longer UTF-8 character are all 0x80 or above, so no
    // match can fall inside one.
    if (unit.find_first_of(",;\t\"\r\n") != std::string_view::npos) {
        return filled(textsIn(language).unitSeparator, {quotedCell(unit)});
    }
    if (!isUtf8Text(unit)) {
        return std::string(textsIn(language).unitNotUtf8);
    }
    // Counts the bytes that start a character by skipping those of the form 10xxxxxx, which is
    // right only because the text is known to be UTF-8 by now. "kN·m" has 5 bytes and counts as 4.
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
