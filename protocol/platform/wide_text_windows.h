#pragma once

#include <string>
#include <string_view>

// Windows speaks UTF-16 in its wide functions; the rest of the program speaks UTF-8.
namespace protocol::platform {

std::wstring wideOf(std::string_view utf8);
std::string utf8OfWide(std::wstring_view wide);

} // namespace protocol::platform
