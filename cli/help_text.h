#pragma once

#include <string>
#include <string_view>

// The part of --help after the options: the formats, the origins of the rows, the time column,
// the presets, examples and the exit statuses. The presets are listed from their own data.
std::string helpFooter();

// The help of a value option that presets take: the presets that take it and what it is to them.
std::string presetValueHelp(std::string_view key);
