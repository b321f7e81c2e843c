#include "protocol/number_writing.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace protocol {
namespace {

constexpr int kSignificantDigits = 15;

constexpr std::array<double, 10> kPowersOfTen{1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// Below this a scaled value's 15-digit form has digits past its last place, and its whole part is
// exact in a double.
constexpr double kQuickBound = 1e14;

// The magnitude rounded to `decimals` places, as a whole count of the last place, when the binary
// value alone decides it: rounding the 15-digit form then gives the same count. That form lies
// within half a unit of its 15th digit of the value, less than 1e-14 of the scaled value with the
// error of the scaling, so only a value closer than that to a half can round otherwise; of those,
// the double nearest the half itself is that half in 15 digits, and rounds up.
std::optional<std::int64_t> quickScaled(double magnitude, int decimals)
{
    const double scale = kPowersOfTen[static_cast<std::size_t>(decimals)];
    const double scaled = magnitude * scale;
    if (!(scaled < kQuickBound)) {
        return std::nullopt;
    }
    const double whole = std::floor(scaled);
    const double pastHalf = scaled - whole - 0.5;
    constexpr double kFifteenDigitSpread = 1e-14;
    if (std::fabs(pastHalf) > scaled * kFifteenDigitSpread) {
        return static_cast<std::int64_t>(whole) + (pastHalf > 0 ? 1 : 0);
    }
    if ((2 * whole + 1) / (2 * scale) == magnitude) {
        return static_cast<std::int64_t>(whole) + 1;
    }
    return std::nullopt;
}

// A count of the last of `decimals` places as the pattern writes it: at least one integer digit,
// and a sign unless the count is zero. Made in place, with no memory besides `text`'s.
void assignScaled(std::int64_t count, int decimals, bool negative, std::string &text)
{
    // Room before the digits for a sign and the zeros of a count below one, after them for the
    // point.
    constexpr std::ptrdiff_t kRoomBefore = 12;
    std::array<char, 40> buffer{};
    char *start = buffer.data() + kRoomBefore;
    char *end = std::to_chars(start, buffer.data() + buffer.size() - 1, count).ptr;
    while (end - start <= decimals) {
        *--start = '0';
    }
    if (decimals > 0) {
        char *const point = end - decimals;
        std::copy_backward(point, end, end + 1);
        *point = '.';
        ++end;
    }
    if (negative && count != 0) {
        *--start = '-';
    }
    text.assign(start, end);
}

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

void writeFixed(double value, int decimals, std::string &text)
{
    if (const auto count = quickScaled(std::fabs(value), decimals)) {
        assignScaled(*count, decimals, value < 0, text);
        return;
    }
    const Decimal rounded = roundedTo(fifteenDigitForm(std::fabs(value)), decimals);
    const bool roundsToZero = rounded.digits.find_first_not_of('0') == std::string::npos;
    text.clear();
    if (value < 0 && !roundsToZero) {
        text.push_back('-');
    }
    for (int place = std::max(rounded.integerDigits - 1, 0); place >= 0; --place) {
        text.push_back(digitAt(rounded, place));
    }
    if (decimals > 0) {
        text.push_back('.');
        for (int place = -1; place >= -decimals; --place) {
            text.push_back(digitAt(rounded, place));
        }
    }
}

std::string writtenFixed(double value, int decimals)
{
    std::string text;
    writeFixed(value, decimals, text);
    return text;
}

} // namespace

void writeWhole(double value, std::string &text)
{
    // A whole number of at most 15 digits is its own 15-digit form: written as an integer, the
    // same text comes without the decimal work. Every time index takes this way.
    constexpr double kFifteenDigitBound = 1e15;
    if (std::fabs(value) < kFifteenDigitBound && std::trunc(value) == value) {
        std::array<char, 24> buffer{};
        const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                           static_cast<long long>(value));
        text.assign(buffer.data(), written.ptr);
        return;
    }
    writeFixed(value, 0, text);
}

std::string writeWhole(double value)
{
    std::string text;
    writeWhole(value, text);
    return text;
}

std::string writeTwoDecimals(double value)
{
    return writtenFixed(value, 2);
}

void writeDecimals(double value, int decimals, std::string &text)
{
    writeFixed(value, decimals, text);
}

std::string writeDecimals(double value, int decimals)
{
    return writtenFixed(value, decimals);
}

std::int64_t unitsAsWritten(double value, int decimals)
{
    if (const auto count = quickScaled(std::fabs(value), decimals)) {
        return value < 0 ? -*count : *count;
    }
    const Decimal rounded = roundedTo(fifteenDigitForm(std::fabs(value)), decimals);
    std::int64_t units = 0;
    for (int place = rounded.integerDigits - 1; place >= -decimals; --place) {
        units = units * 10 + (digitAt(rounded, place) - '0');
    }
    return value < 0 ? -units : units;
}

std::int64_t hundredthsAsWritten(double value)
{
    return unitsAsWritten(value, 2);
}

double withSignificantDigits(double value, int digits)
{
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::general, digits);
    double rounded = value;
    std::from_chars(buffer.data(), written.ptr, rounded);
    return rounded;
}

double withFifteenDigits(double value)
{
    return withSignificantDigits(value, kSignificantDigits);
}

void writeUnits(std::int64_t units, int decimals, std::string &text)
{
    assignScaled(units < 0 ? -units : units, decimals, units < 0, text);
}

std::string writeShortest(double value)
{
    // Room for any double in fixed notation.
    std::array<char, 400> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::fixed);
    return {buffer.data(), written.ptr};
}

} // namespace protocol
