#pragma once

#include "app/plan/number_inputs_dialog.h"
#include "protocol/plan_generators.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

// Where a generator's numbers are in its dialog, so that a refusal points at the one it is about.
struct GeneratorFields {
    qsizetype first; // the step, the first amplitude or the reference value
    std::optional<qsizetype> ratio;
    qsizetype last; // the final amplitude or the last multiple
    std::optional<qsizetype> cycles;
    std::optional<qsizetype> until; // a preset's end amplitude
};

// The field a refusal of `values` is about.
qsizetype fieldAtFault(protocol::GeneratorRefusal refusal,
                       std::span<const std::optional<double>> values,
                       const GeneratorFields &fields);

// A check of a generator dialog's numbers that runs the generator on them, or on them and the
// fields' texts, and names the field at fault and the refusal, in the words of
// generatorRefusalText.
NumbersCheck generatorCheck(const GeneratorFields &fields,
                            std::function<std::optional<protocol::GeneratorRefusal>(
                                const std::vector<std::optional<double>> &)>
                                generate);
NumbersCheck generatorCheck(const GeneratorFields &fields,
                            std::function<std::optional<protocol::GeneratorRefusal>(
                                const std::vector<std::optional<double>> &, const QStringList &)>
                                generate);
