#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

// The value options as typed, by name without the leading "--": every option has an entry, the
// default or empty for one not given. Each value given has passed its option's check.
struct TypedArguments {
    std::map<std::string, std::string, std::less<>> values;
    std::set<std::string, std::less<>> given;
    std::optional<bool> header; // the format's default unless --header or --no-header is given
    bool endAtZero = false;     // --end-at-zero
    bool summary = false;       // --summary

    bool has(std::string_view key) const { return given.contains(key); }
    const std::string &text(std::string_view key) const;
    // For an option whose check takes only numbers above 0.
    double number(std::string_view key) const;
    // "--key value", as a message repeats it.
    std::string asTyped(std::string_view key) const;
    // The first of the keys that was given, if any was.
    std::optional<std::string_view> firstGiven(std::span<const std::string_view> keys) const;
};

// "--key", the option as it is typed and named in messages.
std::string optionName(std::string_view key);
