#include "protocol/number_writing.h"

#include <algorithm>
#include <array>
#include <bit>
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

// "00" to "99": the digits are written two at a time.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t pair = 0; pair < 100; ++pair) {
        pairs[2 * pair] = static_cast<char>('0' + pair / 10);
        pairs[2 * pair + 1] = static_cast<char>('0' + pair % 10);
    }
    return pairs;
}();

constexpr std::array<std::uint64_t, 20> kWholePowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t &entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

// The decimal digits of the value, at least one.
int digitCount(std::uint64_t value)
{
    // The last bit changes no digit count but that of 0, which is written "0".
    value |= 1;
    // 1233 / 4096 is just above log10(2): from the bit count, the digits or one fewer.
    const int guess = static_cast<int>((std::bit_width(value) * 1233) >> 12);
    return guess + (value >= kWholePowersOfTen[static_cast<std::size_t>(guess)] ? 1 : 0);
}

// The digits a machine word holds as text.
constexpr int kWordDigits = 8;

// A count below 1e8 as its eight digits, zeros first, the first digit in the lowest byte: what a
// little-endian store writes in reading order. Every step works on all the word's parts at once:
// the two halves of four digits, then their four pairs, each split by a multiplication that
// stands for the division.
std::uint64_t eightDigits(std::uint64_t count)
{
    std::uint64_t word = count / 10'000 | (count % 10'000) << 32;
    // x * 10486 >> 20 is x / 100 below 10,000; x * 103 >> 10 is x / 10 below 100.
    std::uint64_t high = (word * 10'486 >> 20) & 0x0000'007F'0000'007FU;
    word = high | (word - high * 100) << 16;
    high = (word * 103 >> 10) & 0x000F'000F'000F'000FU;
    word = high | (word - high * 10) << 8;
    return word | 0x3030'3030'3030'3030U;
}

void storeWord(std::uint64_t word, char *at)
{
    const auto bytes = std::bit_cast<std::array<char, sizeof word>>(word);
    std::copy(bytes.begin(), bytes.end(), at);
}

// Writes the two digits of `pair` (below 100) before `at`.
char *pairBefore(std::uint64_t pair, char *at)
{
    at -= 2;
    std::copy_n(&kDigitPairs[2 * pair], 2, at);
    return at;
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
    if (const auto units = quickUnits(value, decimals)) {
        writeUnits(*units, decimals, text);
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
        writeUnits(static_cast<std::int64_t>(value), 0, text);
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

std::optional<std::int64_t> quickUnits(double value, int decimals)
{
    if (const auto count = quickScaled(std::fabs(value), decimals)) {
        return value < 0 ? -*count : *count;
    }
    return std::nullopt;
}

char *writeUnits(std::int64_t units, int decimals, char point, char *out)
{
    std::uint64_t magnitude =
        units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    if (units < 0) {
        *out++ = '-';
    }
    // A count below one place of the integer has zeros up to it.
    const int digits = std::max(digitCount(magnitude), decimals + 1);
    char *const end = out + digits + (decimals > 0 ? 1 : 0);
    if (std::endian::native == std::endian::little && digits <= kWordDigits) {
        // The digits and then the decimals again one further on, past the point.
        const std::uint64_t word = eightDigits(magnitude);
        storeWord(word >> (8 * (kWordDigits - digits)), out);
        if (decimals > 0) {
            const int integerDigits = digits - decimals;
            out[integerDigits] = point;
            storeWord(word >> (8 * (kWordDigits - decimals)), out + integerDigits + 1);
        }
        return end;
    }
    // Written backwards from the end: the zeros of a count below one place of the integer come
    // from the decimals' loop.
    char *at = end;
    if (decimals > 0) {
        int left = decimals;
        for (; left >= 2; left -= 2) {
            at = pairBefore(magnitude % 100, at);
            magnitude /= 100;
        }
        if (left == 1) {
            *--at = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        }
        *--at = point;
    }
    while (magnitude >= 100) {
        at = pairBefore(magnitude % 100, at);
        magnitude /= 100;
    }
    if (magnitude >= 10) {
        pairBefore(magnitude, at);
    } else {
        *--at = static_cast<char>('0' + magnitude);
    }
    return end;
}

std::int64_t unitsAsWritten(double value, int decimals)
{
    if (const auto units = quickUnits(value, decimals)) {
        return *units;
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
    std::array<char, kUnitsRoom> buffer{};
    text.assign(buffer.data(), writeUnits(units, decimals, '.', buffer.data()));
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
