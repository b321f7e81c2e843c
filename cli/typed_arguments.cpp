/*
 * Looks up option texts by key and converts them on demand.
 */
#include "cli/typed_arguments.h"

#include "protocol/number_reading.h"

const std::string &TypedArguments::text(std::string_view key) const
{
    // The key must have an entry: an unknown one would dereference end().
    return values.find(key)->second;
}

double TypedArguments::number(std::string_view key) const
{
    return protocol::parsePositiveNumber(text(key)).value_or(0);
}

std::string TypedArguments::asTyped(std::string_view key) const
{
    return "--" + std::string(key) + " " + text(key);
}
