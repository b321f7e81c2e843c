#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// One of the words an option takes, and what it stands for.
template <typename Value> struct Choice {
    const char *text;
    Value value;
};

template <typename Value, std::size_t Count>
std::optional<Value> choiceValue(const std::array<Choice<Value>, Count> &choices,
                                 std::string_view text)
{
    const auto found =
        std::find_if(choices.begin(), choices.end(),
                     [text](const Choice<Value> &choice) { return text == choice.text; });
    return found == choices.end() ? std::nullopt : std::optional<Value>(found->value);
}

// The words as a message lists them, a、b、c in Chinese.
template <typename Value, std::size_t Count>
std::string choiceList(const std::array<Choice<Value>, Count> &choices, std::string_view separator)
{
    std::string list;
    for (const Choice<Value> &choice : choices) {
        list += list.empty() ? std::string_view() : separator;
        list += choice.text;
    }
    return list;
}
