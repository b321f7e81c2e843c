#pragma once

#include "protocol/message_catalogue.h"

#include <optional>
#include <string>
#include <system_error>

namespace protocol::platform {

// Tessarin's message for the failure, for the C library's errors and those of the system, if it
// words it.
std::optional<Message> reasonOf(const std::error_code &error);

// The system's own words for a failure: strerror's for the C library's errors, and those of
// Windows for its own.
std::string systemText(const std::error_code &error);

} // namespace protocol::platform
