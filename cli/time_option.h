#pragma once

#include "protocol/time_mode.h"

#include <optional>
#include <string>
#include <string_view>

// The words --time takes, as the help and the messages list them, with the separator between.
std::string timeWords(std::string_view separator);

// "index", "rate:V" or "period:T" with V and T numbers above 0 (as parsePositiveNumber reads
// them); nothing for any other text.
std::optional<protocol::TimeMode> timeModeFromText(std::string_view text);
