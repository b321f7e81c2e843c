#pragma once

#include <string>
#include <system_error>

namespace protocol::platform {

// The reason for a failure as a message shows it: strerror's words for the C library's errors,
// and the system's own words for those of Windows.
std::string errorText(const std::error_code &error);

} // namespace protocol::platform
