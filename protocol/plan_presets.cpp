#include "protocol/plan_presets.h"

#include "protocol/number_reading.h"
#include "protocol/plan_summary.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace protocol {
namespace {

constexpr std::array kAiscStages{
    PresetStage{0.00375, 6}, PresetStage{0.005, 6}, PresetStage{0.0075, 6}, PresetStage{0.01, 4},
    PresetStage{0.015, 2},   PresetStage{0.02, 2},  PresetStage{0.03, 2},   PresetStage{0.04, 2},
};
constexpr std::array kAiscValues{PresetValue{"reference", "层高 storey height"}};

constexpr std::array kFemaValues{PresetValue{"reference", "目标幅值 target amplitude"},
                                 PresetValue{"first", "首级幅值 first amplitude"}};

// Each primary cycle is followed by trailing cycles at this share of it.
constexpr double kCureeTrailing = 0.75;
constexpr std::array kCureeStages{
    PresetStage{0.05, 6}, // initiation cycles
    // Primary cycles, each with its trailing cycles.
    PresetStage{0.075, 1},
    PresetStage{kCureeTrailing * 0.075, 6},
    PresetStage{0.1, 1},
    PresetStage{kCureeTrailing * 0.1, 6},
    PresetStage{0.2, 1},
    PresetStage{kCureeTrailing * 0.2, 3},
    PresetStage{0.3, 1},
    PresetStage{kCureeTrailing * 0.3, 3},
    PresetStage{0.4, 1},
    PresetStage{kCureeTrailing * 0.4, 2},
    PresetStage{0.7, 1},
    PresetStage{kCureeTrailing * 0.7, 2},
    PresetStage{1.0, 1},
    PresetStage{kCureeTrailing * 1.0, 2},
    PresetStage{1.5, 1},
    PresetStage{kCureeTrailing * 1.5, 2},
    PresetStage{2.0, 1},
    PresetStage{kCureeTrailing * 2.0, 2},
};
constexpr std::array kCureeValues{PresetValue{"reference", "参考位移 Δ reference deformation Δ"}};

constexpr std::array kIsoStages{
    PresetStage{0.2, 3}, PresetStage{0.4, 3}, PresetStage{0.6, 3},
    PresetStage{0.8, 3}, PresetStage{1.0, 3},
};
constexpr std::array kIsoValues{PresetValue{"reference", "极限位移 Δu ultimate displacement Δu"}};

constexpr std::array kJgjValues{PresetValue{"reference", "屈服位移 Δy yield displacement Δy"},
                                PresetValue{"last-multiple", "最大倍数 last multiple of Δy"}};

constexpr std::array kPresets{
    Preset{"aisc341", "钢结构梁柱节点资格试验", "Steel beam-to-column connection qualification",
           "AISC 341-16", "Chapter K, K2.4b", kAiscValues, StageTableRule{kAiscStages}},
    Preset{"fema461", "准静态循环加载", "Quasi-static cyclic loading", "FEMA 461", "Section 2.9",
           kFemaValues, GeometricRule{1.4, 2}},
    Preset{"curee", "木剪力墙 CUREE 普通地震动加载",
           "Wood shear walls, CUREE ordinary ground motion", "ASTM E2126", "Method C", kCureeValues,
           StageTableRule{kCureeStages}},
    Preset{"iso16670", "木剪力墙 ISO 16670 加载", "Wood shear walls, ISO 16670 procedure",
           "ASTM E2126", "Method B", kIsoValues, StageTableRule{kIsoStages}},
    Preset{"jgj101", "建筑抗震试验 拟静力位移控制加载",
           "Seismic testing of buildings, quasi-static displacement-controlled phase",
           "JGJ/T 101-2015", "§4.3", kJgjValues, MultiplesRule{3}},
};

std::optional<GeneratorRefusal> appendTable(LoadingPlan &plan, const StageTableRule &rule,
                                            double reference)
{
    if (!isPositiveFinite(reference)) {
        return GeneratorRefusal::NotPositiveFinite;
    }
    const bool fits =
        std::all_of(rule.stages.begin(), rule.stages.end(), [&](const PresetStage &s) {
            return s.factor * reference <= kMaxPlanAmplitude;
        });
    if (!fits) {
        return GeneratorRefusal::AmplitudeTooLarge;
    }
    for (const PresetStage &stage : rule.stages) {
        plan.stages.push_back({stage.factor * reference, stage.cycles});
    }
    return std::nullopt;
}

std::optional<GeneratorRefusal> appendMultiples(LoadingPlan &plan, const MultiplesRule &rule,
                                                double unit, double lastMultiple)
{
    if (!std::isfinite(lastMultiple)) {
        return GeneratorRefusal::NotPositiveFinite;
    }
    if (lastMultiple != std::floor(lastMultiple)) {
        return GeneratorRefusal::NotWhole;
    }
    // Past this the ladder is refused for its rows anyway, and the count still fits 64 bits.
    if (lastMultiple > static_cast<double>(kMaxPlanRows)) {
        return GeneratorRefusal::TooManyRows;
    }
    return appendMultiplesLadder(plan, unit, static_cast<std::int64_t>(lastMultiple), rule.cycles);
}

} // namespace

std::span<const Preset> presets()
{
    return kPresets;
}

const Preset *findPreset(std::string_view name)
{
    const auto found = std::find_if(kPresets.begin(), kPresets.end(),
                                    [name](const Preset &preset) { return preset.name == name; });
    return found == kPresets.end() ? nullptr : &*found;
}

std::optional<GeneratorRefusal> appendPreset(LoadingPlan &plan, const Preset &preset,
                                             std::span<const double> values)
{
    if (values.size() != preset.values.size()) {
        return GeneratorRefusal::WrongValueCount;
    }
    if (const auto *table = std::get_if<StageTableRule>(&preset.rule)) {
        return appendTable(plan, *table, values[0]);
    }
    if (const auto *geometric = std::get_if<GeometricRule>(&preset.rule)) {
        return appendGeometricLadder(plan, values[1], geometric->ratio, values[0],
                                     geometric->cycles);
    }
    return appendMultiples(plan, std::get<MultiplesRule>(preset.rule), values[0], values[1]);
}

} // namespace protocol
