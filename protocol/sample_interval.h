#pragma once

#include "protocol/exact_decimal.h"
#include "protocol/language.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace protocol {

// What a typed sampling value gives: seconds between samples, or samples per second.
enum class SamplingValue { Interval, Rate };

// The sample interval a text gives, read exactly, or why it gives none, worded in the language:
// not a finite number above 0, or an interval (1 / the rate) that needs more than kMaxDecimals
// decimals to write its times exactly, naming the nearest interval that works.
std::variant<ExactDecimal, std::string> readSampleInterval(std::string_view text,
                                                           SamplingValue value, Language language);

// The decimals the times k x interval are written with: the interval's own (0.0025 has 4).
int intervalDecimals(ExactDecimal interval);

// The interval in units of the last of those decimals (25 for 0.0025, 20 for 2e1); none beyond
// 63 bits.
std::optional<std::int64_t> intervalUnits(ExactDecimal interval);

} // namespace protocol
