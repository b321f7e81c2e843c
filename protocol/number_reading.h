#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace protocol {

// Reads the number at the start of a text, leniently: blanks, tabs and line feeds anywhere are
// ignored, and reading stops at the first character that cannot continue the number. A text with no
// number at its start reads as 0. The decimal point is always ".", whatever the locale.
double parseLeadingNumber(std::string_view text);

// The characters parseLeadingNumber reads its number from: the text's blanks, tabs and line feeds
// left out, up to the first character that cannot continue the number. Empty when the text has no
// number at its start.
std::string leadingNumberText(std::string_view text);

// Reads a text that is one decimal number and nothing else: [sign] digits [. digits] [e [sign]
// digits], no blanks, "." as the decimal point. Too large a number reads as an infinity, too small
// a one as 0. Any other text gives nothing.
std::optional<double> parseWholeNumber(std::string_view text);

// The exponent written from `at` (after the "e": an optional sign, then digits), saturated at a
// billion: no text is long enough for its digits to bring an exponent this large back into range.
long long saturatedExponent(std::string_view number, std::size_t at);

// A finite number above 0: what every step, amplitude, rate and period must be.
bool isPositiveFinite(double value);

// A whole-text number, as parseWholeNumber reads it, that is finite and greater than 0; nothing
// otherwise (for "12abc", "inf", "nan", "1e999", "0", "-5" and the empty text among others).
std::optional<double> parsePositiveNumber(std::string_view text);

} // namespace protocol
