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

// total / unit as its whole part and whether nothing is left over, under the same conditions.
struct Quotient {
    std::uint64_t whole = 0;
    bool exact = true;

    // The least whole number not below the quotient; it fits, as whole is below 2^64 - 1.
    std::uint64_t roundedUp() const { return whole + (exact ? 0 : 1); }
};
std::optional<Quotient> quotientOf(ExactDecimal total, ExactDecimal unit);

// The value scaled by 10^shift.
inline ExactDecimal shifted(ExactDecimal value, int shift)
{
    return {value.mantissa, value.exponent + shift};
}

// The same value with no trailing zero in its mantissa: 0.5 as 5 x 10^-1, not 500 x 10^-3.
ExactDecimal withoutTrailingZeros(ExactDecimal value);

// The decimal a double was typed as: the fewest digits that read back to it. Nothing for a
// negative or non-finite value, or one whose digits exactDecimalOf does not hold.
std::optional<ExactDecimal> exactDecimalOfDouble(double value);

// The number typed as `text`, which reads as `number`: exactDecimalOf's, or the decimal of the
// double when the text has more digits than are held exactly; 0 when neither holds it.
ExactDecimal exactDecimalOfTyped(std::string_view text, double number);

// The double nearest the value.
double nearestDouble(ExactDecimal value);

// The value in plain decimal notation and no trailing zero after the point: "0.3", "1200".
std::string decimalText(ExactDecimal value);

} // namespace protocol
