#pragma once

#include "protocol/loading_plan.h"
#include "protocol/plan_generators.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

namespace protocol {

// A number the user gives a preset, described so that a dialog or the command line can ask for it.
struct PresetValue {
    std::string_view key;   // the command line's name for it
    std::string_view title; // Chinese, then English
};

// One stage of a fixed table: factor x the reference value, for `cycles` cycles.
struct PresetStage {
    double factor;
    std::int64_t cycles;
};

// The stages of the table, in order.
struct StageTableRule {
    std::span<const PresetStage> stages;
};

// A geometric ladder from the second value up to the reference, landing on it.
struct GeometricRule {
    double ratio;
    std::int64_t cycles;
};

// The reference x k for k = 1, 2, ... up to the second value, a whole number.
struct MultiplesRule {
    std::int64_t cycles;
};

using PresetRule = std::variant<StageTableRule, GeometricRule, MultiplesRule>;

// A loading history from a standard, scaled by the values the user gives.
struct Preset {
    std::string_view name; // short, for the command line
    std::string_view chineseTitle;
    std::string_view englishTitle;
    std::string_view standard;
    std::string_view clause;
    std::span<const PresetValue> values; // the reference value first
    PresetRule rule;
};

std::span<const Preset> presets();

// The preset with this short name, or none.
const Preset *findPreset(std::string_view name);

// Appends the preset's stages for the values, one for each of preset.values and in that order, or
// refuses and leaves the plan as it was.
std::optional<GeneratorRefusal> appendPreset(LoadingPlan &plan, const Preset &preset,
                                             std::span<const double> values);

} // namespace protocol
