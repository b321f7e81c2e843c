/*
 * Reads decimal numbers from text in two ways: leniently, taking the number at the front once
 * blanks are removed, or strictly, requiring the text to be a number from end to end. Both scan
 * the text first to find where the number stops, then convert only that stretch. Values beyond a
 * double's range become infinity or zero rather than an error, and parsePositiveNumber turns both
 * away.
 */
#include "protocol/number_reading.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

namespace protocol {
namespace {

// Compares characters directly because std::isdigit depends on the locale and is undefined for
// negative char values.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Blanks inside the number go too, so "1 000" becomes 1000. A carriage return stays and ends the
// number.
std::string withoutBlanks(std::string_view text)
{
    std::string kept;
    kept.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept),
                 [](char c) { return c != ' ' && c != '\t' && c != '\n'; });
    return kept;
}

// The pieces of a leading number: [sign] digits [. digits] [e [sign] digits].
struct NumberSpan {
    bool negative = false;
    std::size_t mantissaBegin = 0; // first digit or point, after the sign
    std::size_t end = 0;           // one past the last character that belongs to the number
    bool hasDigits = false;
};

std::size_t skipDigits(std::string_view text, std::size_t at)
{
    while (at < text.size() && isDigit(text[at])) {
        ++at;
    }
    return at;
}

NumberSpan scanLeadingNumber(std::string_view text)
{
    NumberSpan span;
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        span.negative = text[at] == '-';
        ++at;
    }
    span.mantissaBegin = at;
    const std::size_t integerEnd = skipDigits(text, at);
    span.hasDigits = integerEnd > at;
    at = integerEnd;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionEnd = skipDigits(text, at + 1);
        span.hasDigits = span.hasDigits || fractionEnd > at + 1;
        at = fractionEnd;
    }
    // The exponent counts only if digits follow it: "2e5" is taken whole, but "2em" and "2e+" end
    // after the 2.
    if (span.hasDigits && at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponentAt = at + 1;
        if (exponentAt < text.size() && (text[exponentAt] == '+' || text[exponentAt] == '-')) {
            ++exponentAt;
        }
        const std::size_t exponentEnd = skipDigits(text, exponentAt);
        if (exponentEnd > exponentAt) {
            at = exponentEnd;
        }
    }
    span.end = at;
    return span;
}

// Whether a number too large or too small for a double lies at or above 1: its decimal order is
// the place of its first non-zero digit plus its exponent.
bool magnitudeAtLeastOne(std::string_view mantissaAndExponent)
{
    const std::size_t exponentMark = mantissaAndExponent.find_first_of("eE");
    const std::string_view mantissa = mantissaAndExponent.substr(0, exponentMark);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t firstNonZero = mantissa.find_first_not_of("0.");
    if (firstNonZero == std::string_view::npos) {
        return false;
    }
    // "123.4" has its point at 3 and first non-zero digit at 0, giving order 2; "0.001" has them
    // at 1 and 4, giving -3. Without a point, the mantissa's end serves as one.
    long long order = firstNonZero < point ? static_cast<long long>(point - firstNonZero) - 1
                                           : -static_cast<long long>(firstNonZero - point);
    if (exponentMark != std::string_view::npos) {
        order += saturatedExponent(mantissaAndExponent, exponentMark + 1);
    }
    return order >= 0;
}

// The value of a scanned number that has digits.
double valueOf(std::string_view text, const NumberSpan &span)
{
    // The sign is left out because from_chars rejects a leading plus; a minus is applied at the
    // end.
    const std::string_view number = text.substr(span.mantissaBegin, span.end - span.mantissaBegin);
    double magnitude = 0.0;
    const auto read = std::from_chars(number.data(), number.data() + number.size(), magnitude);
    if (read.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone on overflow and underflow; settle it here.
        magnitude = magnitudeAtLeastOne(number) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return span.negative ? -magnitude : magnitude;
}

} // namespace

double parseLeadingNumber(std::string_view text)
{
    const std::string number = leadingNumberText(text);
    // Text without a number gives 0, which the caller cannot tell from a written zero.
    return number.empty() ? 0.0 : valueOf(number, scanLeadingNumber(number));
}

std::string leadingNumberText(std::string_view text)
{
    std::string compact = withoutBlanks(text);
    const NumberSpan span = scanLeadingNumber(compact);
    compact.resize(span.hasDigits ? span.end : 0);
    return compact;
}

// Whole refers to the text, not to integers: "2.5" is accepted, while "5 " and "5 mm" give none.
// An overflowing number still returns infinity.
std::optional<double> parseWholeNumber(std::string_view text)
{
    const NumberSpan span = scanLeadingNumber(text);
    if (!span.hasDigits || span.end != text.size()) {
        return std::nullopt;
    }
    return valueOf(text, span);
}

// Expects a character at `at`, and nothing but digits after an optional sign. The cap at each step
// keeps a long run of digits from overflowing, and leaves room to add the mantissa's order.
long long saturatedExponent(std::string_view number, std::size_t at)
{
    const bool negative = number[at] == '-';
    if (number[at] == '+' || negative) {
        ++at;
    }
    long long exponent = 0;
    for (; at < number.size(); ++at) {
        exponent = std::min(exponent * 10 + (number[at] - '0'), 1'000'000'000LL);
    }
    return negative ? -exponent : exponent;
}

bool isPositiveFinite(double value)
{
    return std::isfinite(value) && value > 0;
}

std::optional<double> parsePositiveNumber(std::string_view text)
{
    const std::optional<double> value = parseWholeNumber(text);
    // "1e999" arrives as infinity and "1e-999" as 0, so neither passes.
    if (!value || !isPositiveFinite(*value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace protocol
