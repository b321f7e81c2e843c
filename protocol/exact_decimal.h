#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace protocol {

// A decimal number held exactly, mantissa x 10^exponent, never negative: what a typed amplitude
// is before a double rounds it.
struct ExactDecimal {
    std::uint64_t mantissa = 0;
    int exponent = 0;
};

// The number parseLeadingNumber reads from the text, from the same characters, exactly; 0 for a
// text with no number at its start. Nothing for a negative number, one of more than 18
// significant digits or one with a decimal exponent beyond 400, which no double holds anyway.
std::optional<ExactDecimal> exactDecimalOf(std::string_view text);

// value x factor, or nothing when its mantissa would not fit.
std::optional<ExactDecimal> multiplied(ExactDecimal value, std::uint64_t factor);

// How many whole units fit in the total, floor(total / unit); nothing for a unit of 0 and for a
// count beyond 64 bits.
std::optional<std::uint64_t> wholeUnitsIn(ExactDecimal total, ExactDecimal unit);

// The double nearest the value.
double nearestDouble(ExactDecimal value);

// The value in plain decimal notation and no trailing zero after the point: "0.3", "1200".
std::string decimalText(ExactDecimal value);

} // namespace protocol
