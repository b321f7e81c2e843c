#pragma once

#include "protocol/time_mode.h"

#include <optional>
#include <string_view>

// The words --time takes, as the help and the messages list them.
inline constexpr const char *kTimeWords = "index、rate:V、period:T";

// "index", "rate:V" or "period:T" with V and T numbers above 0 (as parsePositiveNumber reads
// them); nothing for any other text.
std::optional<protocol::TimeMode> timeModeFromText(std::string_view text);
