/*
 * Fills numbered placeholders in a single pass, so braces inside an inserted value are not
 * expanded again.
 */
#include "protocol/message_pattern.h"

#include <cstddef>

namespace protocol {

std::string filled(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        // With two values, {2}/{1} swaps them while {0} and {3} stay as written.
        const bool placeholder = pattern[at] == '{' && at + 2 < pattern.size() &&
                                 pattern[at + 2] == '}' && pattern[at + 1] >= '1' &&
                                 static_cast<std::size_t>(pattern[at + 1] - '0') <= values.size();
        if (placeholder) {
            text += *(values.begin() + (pattern[at + 1] - '1'));
            // Together with the loop's own step this passes all three characters.
            at += 2;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

} // namespace protocol
