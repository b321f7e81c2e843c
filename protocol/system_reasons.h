#pragma once

#include "protocol/language.h"
#include "protocol/message_catalogue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

namespace protocol {

// Tessarin's words for the reasons a file operation fails most often, so that a message reads in
// one language throughout: the C library's error numbers and the codes of Windows.
std::optional<Message> errnoReason(int error);
std::optional<Message> windowsErrorReason(std::uint32_t code);

// The reason for a failure in the language, or the system's own words for one not worded here.
std::string reasonText(const std::error_code &error, Language language);

} // namespace protocol
