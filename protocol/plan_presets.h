#pragma once

#include "protocol/loading_plan.h"
#include "protocol/message_catalogue.h"
#include "protocol/plan_generators.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

namespace protocol {

// A number the user gives a preset, described so that a dialog or the command line can ask for it.
struct PresetValue {
    std::string_view key; // the command line's name for it
    Message title;
};

// One level of a fixed table: factor x the reference value, for `cycles` cycles, then
// `trailingCycles` cycles at the rule's trailing share of it.
struct PresetStage {
    double factor;
    std::int64_t cycles;
    std::int64_t trailingCycles = 0;
};

// How the standard goes on past its table, up to an end amplitude: levels `step` x the reference
// apart, `cycles` cycles each, each followed by `trailingCycles` at the trailing share.
struct Continuation {
    double step;
    std::int64_t cycles;
    std::int64_t trailingCycles = 0;
};

// The levels of the table, in order, then its continuation.
struct StageTableRule {
    std::span<const PresetStage> stages;
    Continuation continuation;
    double trailingShare = 0;
};

// A geometric ladder built back from the reference, the target: reference / ratio^k for
// k = n, ..., 1, 0, from the level nearest the second value on a log scale (the smaller of two
// equally near), so that every step is the ratio and the target is a level; then the continuation.
struct GeometricRule {
    double ratio;
    std::int64_t cycles;
    Continuation continuation;
};

// The reference x k for k = 1, 2, ... up to the second value, a whole number.
struct MultiplesRule {
    std::int64_t cycles;
};

using PresetRule = std::variant<StageTableRule, GeometricRule, MultiplesRule>;

// A loading history from a standard, scaled by the values the user gives.
struct Preset {
    std::string_view name; // short, for the command line
    Message title;
    std::string_view standard;
    std::string_view clause;
    std::span<const PresetValue> values; // the reference value first
    PresetRule rule;
    Message referenceNote;    // what the reference value is
    Message continuationNote; // how the levels go on past the table
};

std::span<const Preset> presets();

// The preset with this short name, or none.
const Preset *findPreset(std::string_view name);

// What a preset's end amplitude does is Message::UntilNote, as the help and the preset dialog
// explain it.

// Appends the preset's stages for the values, one for each of preset.values and in that order,
// with the levels `until` reaches (the standard's continuation past its table, when `until` lies
// beyond it), or up to the table's last level without one. A level is reached when `until` is at
// or above it as plan.decimals writes it or as its 6 significant digits do (levelReached), so
// that a level copied from the output keeps its place; a level worked out as
// (0.04 + 2 x 0.01) x 3000 is the 180 asked for. Refuses, leaving the plan as it was, an `until`
// that reaches no level.
std::optional<GeneratorRefusal> appendPreset(LoadingPlan &plan, const Preset &preset,
                                             std::span<const double> values,
                                             std::optional<double> until = std::nullopt);

} // namespace protocol
