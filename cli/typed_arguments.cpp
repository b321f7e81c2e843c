/*
 * Looks up typed option values and spells options the way messages show them.
 */
#include "cli/typed_arguments.h"

#include "protocol/number_reading.h"

#include <algorithm>

const std::string &TypedArguments::text(std::string_view key) const
{
    // The key must have an entry, since the result of find is not tested.
    return values.find(key)->second;
}

double TypedArguments::number(std::string_view key) const
{
    // Text that is not a number above 0 gives 0.
    return protocol::parsePositiveNumber(text(key)).value_or(0);
}

std::string TypedArguments::asTyped(std::string_view key) const
{
    return optionName(key) + " " + text(key);
}

std::optional<std::string_view>
TypedArguments::firstGiven(std::span<const std::string_view> keys) const
{
    const auto found =
        std::find_if(keys.begin(), keys.end(), [this](std::string_view key) { return has(key); });
    // The order of `keys` decides, not the order typed.
    return found != keys.end() ? std::optional(*found) : std::nullopt;
}

std::string optionName(std::string_view key)
{
    return "--" + std::string(key);
}
