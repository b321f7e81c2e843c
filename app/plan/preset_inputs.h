#pragma once

#include "protocol/plan_presets.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

// The numbers a preset is scaled by, one for each of its values, and the end amplitude, if one
// was given.
struct PresetInputs {
    std::vector<double> values;
    std::optional<double> until;
};

// The preset as the list of presets names it: its titles (in English its English one alone),
// standard and clause.
QString presetDescription(const protocol::Preset &preset);

// Asks for a preset's values and its optional end amplitude, under the preset's description and
// what its reference value means, what the end amplitude does and how the levels go on past the
// standard's table. The dialog stays open while `generate` refuses the inputs, pointing at the
// field at fault. Gives nothing when the user cancels.
std::optional<PresetInputs> askPresetInputs(
    QWidget *parent, const protocol::Preset &preset,
    const std::function<std::optional<protocol::GeneratorRefusal>(const PresetInputs &)> &generate);
