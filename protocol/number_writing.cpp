#include "number_writing.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace protocol {
namespace {

constexpr int kSignificantDigits = 15;

// A non-negative decimal number: digits with the decimal point after `integerDigits` of them.
// integerDigits may be negative (leading zeros after the point) or exceed the digit count.
struct Decimal {
    std::string digits;
    int integerDigits = 0;
};

Decimal fifteenDigitForm(double magnitude)
{
    // d.dddddddddddddde±x, correctly rounded from the binary value.
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                       std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view text(buffer.data(),
                                static_cast<std::size_t>(written.ptr - buffer.data()));
    const std::size_t exponentMark = text.find('e');
    Decimal decimal;
    for (const char c : text.substr(0, exponentMark)) {
        if (c != '.') {
            decimal.digits.push_back(c);
        }
    }
    decimal.integerDigits = std::atoi(std::string(text.substr(exponentMark + 1)).c_str()) + 1;
    return decimal;
}

// Keeps `decimals` digits after the point, rounding half up on the decimal digits.
Decimal roundedTo(Decimal decimal, int decimals)
{
    const int kept = decimal.integerDigits + decimals;
    if (kept >= static_cast<int>(decimal.digits.size())) {
        return decimal;
    }
    if (kept < 0) {
        return {"", decimal.integerDigits};
    }
    const bool roundUp = decimal.digits[static_cast<std::size_t>(kept)] >= '5';
    decimal.digits.resize(static_cast<std::size_t>(kept));
    if (roundUp) {
        auto digit = decimal.digits.rbegin();
        for (; digit != decimal.digits.rend() && *digit == '9'; ++digit) {
            *digit = '0';
        }
        if (digit == decimal.digits.rend()) {
            decimal.digits.insert(decimal.digits.begin(), '1');
            ++decimal.integerDigits;
        } else {
            ++*digit;
        }
    }
    return decimal;
}

// The digit at a place counted from the decimal point: 0 is the first integer digit left of the
// point, -1 the first decimal.
char digitAt(const Decimal &decimal, int place)
{
    const int index = decimal.integerDigits - 1 - place;
    if (index < 0 || index >= static_cast<int>(decimal.digits.size())) {
        return '0';
    }
    return decimal.digits[static_cast<std::size_t>(index)];
}

std::string writeFixed(double value, int decimals)
{
    const Decimal rounded = roundedTo(fifteenDigitForm(std::fabs(value)), decimals);
    std::string text;
    for (int place = std::max(rounded.integerDigits - 1, 0); place >= 0; --place) {
        text.push_back(digitAt(rounded, place));
    }
    if (decimals > 0) {
        text.push_back('.');
        for (int place = -1; place >= -decimals; --place) {
            text.push_back(digitAt(rounded, place));
        }
    }
    const bool roundsToZero = rounded.digits.find_first_not_of('0') == std::string::npos;
    if (value < 0 && !roundsToZero) {
        text.insert(text.begin(), '-');
    }
    return text;
}

} // namespace

std::string writeWhole(double value)
{
    // A whole number of at most 15 digits is its own 15-digit form: written as an integer, the
    // same text comes without the decimal work. Every time index takes this way.
    constexpr double kFifteenDigitBound = 1e15;
    if (std::fabs(value) < kFifteenDigitBound && std::trunc(value) == value) {
        std::array<char, 24> buffer{};
        const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                           static_cast<long long>(value));
        return {buffer.data(), written.ptr};
    }
    return writeFixed(value, 0);
}

std::string writeTwoDecimals(double value)
{
    return writeFixed(value, 2);
}

std::string writeThreeDecimals(double value)
{
    return writeFixed(value, 3);
}

std::int64_t hundredthsAsWritten(double value)
{
    const Decimal rounded = roundedTo(fifteenDigitForm(std::fabs(value)), 2);
    std::int64_t hundredths = 0;
    for (int place = rounded.integerDigits - 1; place >= -2; --place) {
        hundredths = hundredths * 10 + (digitAt(rounded, place) - '0');
    }
    return value < 0 ? -hundredths : hundredths;
}

} // namespace protocol
