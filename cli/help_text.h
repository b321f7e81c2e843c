#pragma once

#include "protocol/language.h"

#include <string>
#include <string_view>

// The part of --help after the options: the formats, the origins of the rows, the time column,
// the presets, examples and the exit statuses, in the language given. The presets are listed from
// their own data.
std::string helpFooter(protocol::Language language);

// The help of a value option that presets take: the presets that take it and what it is to them.
std::string presetValueHelp(std::string_view key, protocol::Language language);
