/*
 * Goes through char8_t strings, which the standard library takes as UTF-8 on each system.
 */
#include "protocol/utf8_path.h"

namespace protocol {

std::filesystem::path pathFromUtf8(std::string_view text)
{
    return {std::u8string(text.begin(), text.end())};
}

std::string utf8Of(const std::filesystem::path &path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

} // namespace protocol
