#include "protocol/sample_interval.h"

#include "protocol/loading_plan.h"
#include "protocol/message_catalogue.h"
#include "protocol/number_reading.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace protocol {
namespace {

constexpr ExactDecimal kOne{1, 0};
// One unit past the last decimal an interval may have, to round at it.
constexpr ExactDecimal kPastLastUnit{1, -kMaxDecimals - 1};

// The value rounded half away from zero to kMaxDecimals decimals, and never below one unit of
// the last of them.
ExactDecimal nearestWritten(std::uint64_t unitsPastLast)
{
    return {std::max<std::uint64_t>((unitsPastLast + 5) / 10, 1), -kMaxDecimals};
}

std::string refusedInterval(std::string_view asked, std::uint64_t unitsPastLast, Language language)
{
    return message(
        Message::IntervalTooManyDecimals, language,
        {asked, decimalText(nearestWritten(unitsPastLast)), std::to_string(kMaxDecimals)});
}

} // namespace

std::variant<ExactDecimal, std::string> readSampleInterval(std::string_view text,
                                                           SamplingValue value, Language language)
{
    const bool rate = value == SamplingValue::Rate;
    const std::optional<double> number = parsePositiveNumber(text);
    if (!number) {
        return message(rate ? Message::SampleRateNotPositive : Message::IntervalNotPositive,
                       language);
    }
    // A number with more digits than are held exactly is refused by its nearest double.
    const ExactDecimal typed = exactDecimalOfTyped(text, *number);
    if (typed.mantissa == 0) {
        return message(rate ? Message::SampleRateNotPositive : Message::IntervalNotPositive,
                       language);
    }
    if (!rate) {
        if (typed.exponent >= -kMaxDecimals) {
            return typed;
        }
        return refusedInterval(decimalText(typed), wholeUnitsIn(typed, kPastLastUnit).value_or(0),
                               language);
    }
    // 1 / rate has at most kMaxDecimals decimals when it is a whole number of their last unit.
    const std::optional<Quotient> units = quotientOf(kOne, shifted(typed, -kMaxDecimals));
    if (units && units->exact && units->whole > 0) {
        return withoutTrailingZeros({units->whole, -kMaxDecimals});
    }
    const std::uint64_t pastLast =
        wholeUnitsIn(kOne, shifted(typed, -kMaxDecimals - 1)).value_or(0);
    return refusedInterval("1/" + decimalText(typed), pastLast, language);
}

int intervalDecimals(ExactDecimal interval)
{
    return std::max(-interval.exponent, 0);
}

} // namespace protocol

namespace protocol {

std::optional<std::int64_t> intervalUnits(ExactDecimal interval)
{
    constexpr auto kMost = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    std::uint64_t units = interval.mantissa;
    for (int shift = interval.exponent; shift > 0; --shift) {
        if (units > kMost / 10) {
            return std::nullopt;
        }
        units *= 10;
    }
    return units <= kMost ? std::optional(static_cast<std::int64_t>(units)) : std::nullopt;
}

} // namespace protocol
