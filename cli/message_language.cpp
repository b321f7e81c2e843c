#include "cli/message_language.h"

#include <array>
#include <cstdlib>
#include <string_view>

protocol::Language messageLanguage()
{
    // Windows keeps these too when a shell sets them, and has none by default: the same rule.
    constexpr std::array kVariables{"LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char *variable : kVariables) {
        const char *value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return std::string_view(value).starts_with("en") ? protocol::Language::English
                                                             : protocol::Language::Chinese;
        }
    }
    return protocol::Language::Chinese;
}
