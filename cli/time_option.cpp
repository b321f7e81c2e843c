/*
 * Lists and parses the time option from one table of prefixes, so a word added there is both shown
 * and accepted; index takes no value and is handled apart.
 */
#include "cli/time_option.h"

#include "protocol/number_reading.h"

#include <array>
#include <string_view>

namespace {

struct SecondsWord {
    std::string_view prefix;
    protocol::TimeMode::Base base;
    std::string_view listed; // as the help lists it
};

constexpr std::array kSecondsWords{
    SecondsWord{"rate:", protocol::TimeMode::Base::ConstantRate, "rate:V"},
    SecondsWord{"period:", protocol::TimeMode::Base::ConstantPeriod, "period:T"},
};

} // namespace

// With "|" between them the words come out as index|rate:V|period:T.
std::string timeWords(std::string_view separator)
{
    std::string words("index");
    for (const SecondsWord &word : kSecondsWords) {
        words += separator;
        words += word.listed;
    }
    return words;
}

std::optional<protocol::TimeMode> timeModeFromText(std::string_view text)
{
    if (text == "index") {
        return protocol::TimeMode::pointIndex();
    }
    for (const SecondsWord &word : kSecondsWords) {
        if (text.starts_with(word.prefix)) {
            // Only the text after the prefix is parsed: rate:2 gives 2, while a bare rate: leaves
            // an empty text.
            const auto value = protocol::parsePositiveNumber(text.substr(word.prefix.size()));
            if (!value) {
                return std::nullopt;
            }
            return protocol::TimeMode{word.base, *value};
        }
    }
    return std::nullopt;
}
