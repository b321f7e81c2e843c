#include "cli/message_language.h"

#include "protocol/platform/environment.h"

#include <array>
#include <string>

protocol::Language messageLanguage()
{
    // Windows keeps these too when a shell sets them, and has none by default: the same rule.
    constexpr std::array kVariables{"LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char *variable : kVariables) {
        const std::string value = protocol::platform::environmentVariable(variable);
        if (!value.empty()) {
            return value.starts_with("en") ? protocol::Language::English
                                           : protocol::Language::Chinese;
        }
    }
    return protocol::Language::Chinese;
}
