#pragma once

#include "protocol/plan_presets.h"

#include <string>
#include <vector>

namespace protocol {

// Where a plan came from, as a run sheet names it: a plan file, a preset with the values it was
// given, or neither (a ladder, or stages typed in).
struct PlanSource {
    std::string planFile; // the file's path or name
    const Preset *preset = nullptr;
    std::vector<std::string> presetValues; // as given, one for each of preset->values
};

} // namespace protocol
