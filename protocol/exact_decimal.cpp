/*
 * Converts typed text and doubles to exact decimals, a whole-number mantissa times a power of ten,
 * and does overflow-checked arithmetic on them. Text is the way in and out: exactDecimalOf parses
 * it, exactDecimalOfDouble first writes the double in its shortest form and then parses that, and
 * nearestDouble and decimalText go back through digits. What cannot be held exactly comes back as
 * nullopt instead of a rounded value, except in exactDecimalOfTyped, which falls back on the
 * double and then on 0. The functions share no state, so they can be called in any order.
 */
#include "protocol/exact_decimal.h"

#include "protocol/number_reading.h"
#include "protocol/number_writing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace protocol {
namespace {

constexpr int kMostSignificantDigits = 18; // below 2^64 / 10, room for one more digit
constexpr long long kMostExponent = 400;
constexpr std::uint64_t kMostMantissa = std::numeric_limits<std::uint64_t>::max();

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

// Reads digits into the mantissa while counting the places after the point in a negative exponent.
// "1200.50" goes 1, 12, then two pending zeros, then 12005 with exponent -1; the last zero takes
// the exponent to -2 and, still pending at the end, back to -1.
std::optional<ExactDecimal> exactDecimalOf(std::string_view text)
{
    const std::string number = leadingNumberText(text);
    std::size_t at = 0;
    if (at < number.size() && (number[at] == '+' || number[at] == '-')) {
        // A minus sign is refused before the digits are looked at, so "-0" gives nothing as well.
        if (number[at] == '-') {
            return std::nullopt;
        }
        ++at;
    }
    ExactDecimal value;
    int digits = 0;
    // Zeros after the last non-zero digit so far: they count only when another digit follows.
    int pendingZeros = 0;
    long long exponent = 0;
    bool inFraction = false;
    for (; at < number.size() && (isDigit(number[at]) || number[at] == '.'); ++at) {
        if (number[at] == '.') {
            inFraction = true;
            continue;
        }
        if (inFraction) {
            --exponent;
        }
        const int digit = number[at] - '0';
        // Leading zeros are not counted as pending, since they add no significant digits; after
        // the point they still lower the exponent, so "0.05" ends as 5 x 10^-2.
        if (digit == 0) {
            pendingZeros += value.mantissa == 0 ? 0 : 1;
            continue;
        }
        digits += pendingZeros + 1;
        // Tested before the mantissa grows, so it stays below 10^18 and the multiplications below
        // cannot wrap.
        if (digits > kMostSignificantDigits) {
            return std::nullopt;
        }
        for (; pendingZeros > 0; --pendingZeros) {
            value.mantissa *= 10;
        }
        value.mantissa = value.mantissa * 10 + static_cast<std::uint64_t>(digit);
    }
    // Returns before the exponent is read, so a zero with a huge exponent is plain 0 and is not
    // refused.
    if (value.mantissa == 0) {
        return ExactDecimal{};
    }
    // Zeros that no digit followed are left out of the mantissa, so each is given back here as a
    // power of ten: "1200" becomes 12 x 10^2.
    exponent += pendingZeros;
    if (at < number.size()) {
        exponent += saturatedExponent(number, at + 1);
    }
    // This range check is also what makes the cast to int below lossless.
    if (exponent < -kMostExponent || exponent > kMostExponent) {
        return std::nullopt;
    }
    value.exponent = static_cast<int>(exponent);
    return value;
}

std::optional<ExactDecimal> multiplied(ExactDecimal value, std::uint64_t factor)
{
    // The division finds an overflow without causing one: the product fits exactly when the
    // mantissa is at most the rounded-down limit. A factor of 0 has to skip it.
    if (factor != 0 && value.mantissa > kMostMantissa / factor) {
        return std::nullopt;
    }
    return ExactDecimal{value.mantissa * factor, value.exponent};
}

// Brings both numbers to one exponent and divides whole numbers. For 1.25 / 0.5, that is 125 x
// 10^-2 over 5 x 10^-1, the unit becomes 50 and the result is 2, not exact.
std::optional<Quotient> quotientOf(ExactDecimal total, ExactDecimal unit)
{
    if (unit.mantissa == 0) {
        return std::nullopt;
    }
    if (total.exponent < unit.exponent) {
        // The unit scaled to the total's exponent; once it passes the total, no unit fits.
        std::uint64_t scaled = unit.mantissa;
        for (int shift = unit.exponent - total.exponent; shift > 0; --shift) {
            // Passing a tenth of the total means the next step would exceed the total, so the
            // quotient is below 1. The test also keeps scaled from overflowing, and a total of 0
            // leaves here as an exact 0.
            if (scaled > total.mantissa / 10) {
                return Quotient{0, total.mantissa == 0};
            }
            scaled *= 10;
        }
        return Quotient{total.mantissa / scaled, total.mantissa % scaled == 0};
    }
    // Long division of total.mantissa x 10^shift, one decimal digit at a time; the remainder stays
    // below the unit's mantissa, so ten times it still fits.
    std::uint64_t quotient = total.mantissa / unit.mantissa;
    std::uint64_t remainder = total.mantissa % unit.mantissa;
    for (int shift = total.exponent - unit.exponent; shift > 0; --shift) {
        remainder *= 10;
        const std::uint64_t digit = remainder / unit.mantissa;
        remainder %= unit.mantissa;
        // Keeps the new quotient at 2^64 - 2 or less, which leaves room for the 1 that roundedUp
        // may add.
        if (quotient > (kMostMantissa - 1 - digit) / 10) {
            return std::nullopt;
        }
        quotient = quotient * 10 + digit;
    }
    return Quotient{quotient, remainder == 0};
}

std::optional<std::uint64_t> wholeUnitsIn(ExactDecimal total, ExactDecimal unit)
{
    const std::optional<Quotient> quotient = quotientOf(total, unit);
    return quotient ? std::optional(quotient->whole) : std::nullopt;
}

ExactDecimal withoutTrailingZeros(ExactDecimal value)
{
    // Zero has to be excluded, as 0 % 10 is 0 and the loop would not end.
    while (value.mantissa != 0 && value.mantissa % 10 == 0) {
        value.mantissa /= 10;
        ++value.exponent;
    }
    return value;
}

std::optional<ExactDecimal> exactDecimalOfDouble(double value)
{
    if (!std::isfinite(value) || value < 0) {
        return std::nullopt;
    }
    return exactDecimalOf(writeShortest(value));
}

ExactDecimal exactDecimalOfTyped(std::string_view text, double number)
{
    if (const auto typed = exactDecimalOf(text)) {
        return *typed;
    }
    return exactDecimalOfDouble(number).value_or(ExactDecimal{});
}

double nearestDouble(ExactDecimal value)
{
    // Going through text such as "12005e-1" leaves one conversion to do the rounding; multiplying
    // by a power of ten in doubles could round more than once.
    return parseWholeNumber(std::to_string(value.mantissa) + "e" + std::to_string(value.exponent))
        .value_or(0);
}

std::string decimalText(ExactDecimal value)
{
    const std::string digits = std::to_string(value.mantissa);
    if (value.exponent >= 0) {
        return value.mantissa == 0
                   ? digits
                   : digits + std::string(static_cast<std::size_t>(value.exponent), '0');
    }
    // At least one digit before the point.
    const auto fractionDigits = static_cast<std::size_t>(-value.exponent);
    // Pads so that one digit is left before the point: 3 x 10^-3 becomes "0003", which splits into
    // "0" and "003".
    const std::size_t leadingZeros =
        digits.size() > fractionDigits ? 0 : fractionDigits + 1 - digits.size();
    const std::string padded = std::string(leadingZeros, '0') + digits;
    const std::size_t point = padded.size() - fractionDigits;
    std::string fraction = padded.substr(point);
    // When the fraction is all zeros, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole fraction is erased: 500 x 10^-2 is written "5".
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return fraction.empty() ? padded.substr(0, point) : padded.substr(0, point) + "." + fraction;
}

} // namespace protocol
