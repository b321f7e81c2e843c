#include "protocol/platform/error_text.h"
#include "protocol/system_reasons.h"

#include <cerrno>

namespace protocol::platform {

std::optional<Message> reasonOf(const std::error_code &error)
{
    if (error.category() != std::generic_category() && error.category() != std::system_category()) {
        return std::nullopt;
    }
    // The standard names no error for a quota; every POSIX system has one.
    if (error.value() == EDQUOT) {
        return Message::QuotaExceeded;
    }
    return errnoReason(error.value());
}

std::string systemText(const std::error_code &error)
{
    return error.message();
}

} // namespace protocol::platform
