#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace protocol {

// Paths from and to UTF-8 text, the same on every system. A path made from a plain std::string
// takes the system's narrow encoding, which on Windows is an ANSI code page, not UTF-8.
std::filesystem::path pathFromUtf8(std::string_view text);
std::string utf8Of(const std::filesystem::path &path);

} // namespace protocol
