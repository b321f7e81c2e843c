/*
 * Passes on the message that the error's own category gives.
 */
#include "protocol/platform/error_text.h"

namespace protocol::platform {

std::string errorText(const std::error_code &error)
{
    return error.message();
}

} // namespace protocol::platform
