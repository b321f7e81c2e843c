#pragma once

#include "cli/option_words.h"
#include "cli/typed_arguments.h"
#include "protocol/language.h"
#include "protocol/plan_presets.h"
#include "protocol/table_writer.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct ChosenOrigin {
    Origin origin = Origin::LinearLadder;
    const protocol::Preset *preset = nullptr; // for Origin::Preset
};

// The origin the arguments choose, or the usage problem that keeps them from one: two origins
// chosen, an option the origin or the format does not use (--end-at-zero with returns to zero,
// --unit with no header among them), or one the origin needs missing, worded in the language
// given. The format is none for OpenSees files.
std::variant<ChosenOrigin, std::string> chooseOrigin(const TypedArguments &arguments,
                                                     std::optional<protocol::TableFormat> format,
                                                     protocol::Language language);

// The value options the origin takes, in the order the help lists them.
std::vector<std::string_view> originKeys(const ChosenOrigin &chosen);

// How a message names the origin, with the values it was given if any: 预设（--preset jgj101
// --reference 5 --last-multiple 8）, 线性阶梯（--ladder linear，默认）, ...
std::string originName(const ChosenOrigin &chosen, protocol::Language language,
                       std::string_view values = {});
