#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace protocol {

// The pattern with {1} … {9} replaced by the values in order, so that each language can put them
// where its word order wants them. Any other brace is kept as it is.
std::string filled(std::string_view pattern, std::initializer_list<std::string_view> values);

} // namespace protocol
