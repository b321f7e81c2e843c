#include "protocol/plan_presets.h"

#include "protocol/level_reached.h"
#include "protocol/number_reading.h"
#include "protocol/number_writing.h"
#include "protocol/plan_summary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numeric>
#include <vector>

namespace protocol {
namespace {

// AISC 341-16, K2.4b: storey drift angles in radians, then +0.01 rad per level, 2 cycles each.
constexpr std::array kAiscStages{
    PresetStage{0.00375, 6}, PresetStage{0.005, 6}, PresetStage{0.0075, 6}, PresetStage{0.01, 4},
    PresetStage{0.015, 2},   PresetStage{0.02, 2},  PresetStage{0.03, 2},   PresetStage{0.04, 2},
};
constexpr Continuation kAiscContinuation{0.01, 2};
constexpr std::array kAiscValues{PresetValue{"reference", Message::StoreyHeight}};

constexpr std::array kFemaValues{PresetValue{"reference", Message::TargetAmplitude},
                                 PresetValue{"first", Message::FirstAmplitude}};
// After the target Δm, +0.3 Δm per level, 2 cycles each.
constexpr Continuation kFemaContinuation{0.3, 2};

// Each primary cycle is followed by trailing cycles at this share of it; past 2.0 Δ the
// primaries grow by 0.5 Δ, each followed by 2 trailing cycles.
constexpr double kCureeTrailing = 0.75;
constexpr std::array kCureeStages{
    PresetStage{0.05, 6}, // initiation cycles
    PresetStage{0.075, 1, 6}, PresetStage{0.1, 1, 6}, PresetStage{0.2, 1, 3},
    PresetStage{0.3, 1, 3},   PresetStage{0.4, 1, 2}, PresetStage{0.7, 1, 2},
    PresetStage{1.0, 1, 2},   PresetStage{1.5, 1, 2}, PresetStage{2.0, 1, 2},
};
constexpr Continuation kCureeContinuation{0.5, 1, 2};
constexpr std::array kCureeValues{PresetValue{"reference", Message::ReferenceDeformation}};

// Shares of Δu: single cycles, then 3 cycles a level; past it +20 % of Δu per level, 3 cycles each.
constexpr std::array kIsoStages{
    PresetStage{0.0125, 1}, PresetStage{0.025, 1}, PresetStage{0.05, 1}, PresetStage{0.075, 1},
    PresetStage{0.1, 1},    PresetStage{0.2, 3},   PresetStage{0.4, 3},  PresetStage{0.6, 3},
    PresetStage{0.8, 3},    PresetStage{1.0, 3},
};
constexpr Continuation kIsoContinuation{0.2, 3};
constexpr std::array kIsoValues{PresetValue{"reference", Message::UltimateDisplacement}};

constexpr std::array kJgjValues{PresetValue{"reference", Message::YieldDisplacement},
                                PresetValue{"last-multiple", Message::LastMultiple}};

constexpr std::array kPresets{
    Preset{"aisc341", Message::AiscTitle, "AISC 341-16", "Chapter K, K2.4b", kAiscValues,
           StageTableRule{kAiscStages, kAiscContinuation}, Message::AiscReferenceNote,
           Message::AiscContinuationNote},
    Preset{"fema461", Message::FemaTitle, "FEMA 461", "Section 2.9", kFemaValues,
           GeometricRule{1.4, 2, kFemaContinuation}, Message::FemaReferenceNote,
           Message::FemaContinuationNote},
    Preset{"curee", Message::CureeTitle, "ASTM E2126", "Method C", kCureeValues,
           StageTableRule{kCureeStages, kCureeContinuation, kCureeTrailing},
           Message::CureeReferenceNote, Message::CureeContinuationNote},
    Preset{"iso16670", Message::IsoTitle, "ISO 16670", "ASTM E2126, Method B", kIsoValues,
           StageTableRule{kIsoStages, kIsoContinuation}, Message::IsoReferenceNote,
           Message::IsoContinuationNote},
    Preset{"jgj101", Message::JgjTitle, "JGJ/T 101-2015", "§4.3", kJgjValues, MultiplesRule{3},
           Message::JgjReferenceNote, Message::JgjContinuationNote},
};

// One level of a preset and the trailing cycles after it.
struct Level {
    // In the plan's own unit, already multiplied by the reference.
    double amplitude;
    std::int64_t cycles;
    std::int64_t trailingCycles;
};

// The levels past a preset's fixed ones: from + k x step for k = 1, 2, ...
struct Extension {
    // The highest of the fixed levels, which is itself not repeated.
    double from;
    // Already scaled by the reference, unlike the step inside the continuation, from which
    // appendUpTo takes just the cycle counts.
    double step;
    Continuation continuation;
};

// The amplitude a preset goes up to, and the decimals of the plan that writes its levels.
struct EndAmplitude {
    double bound;
    std::optional<int> decimals;

    // Judged on the level as the plan keeps it.
    bool reaches(double level) const
    {
        return levelReached(bound, withFifteenDigits(level), decimals);
    }
};

// How many of the levels from + k x step, k = 1, 2, ..., the end reaches. Reaching is monotone in
// the level, and no level at or above 1.5 times the end is reached (a level written as w > 0 is
// less than w and half of w's last place, at most 1.5 w), so halving finds the last one between
// the levels below the end and those below twice it.
double levelsReached(const EndAmplitude &end, double from, double step)
{
    const auto countBelow = [from, step](double amplitude) {
        return std::max(0.0, std::floor((amplitude - from) / step));
    };
    double reached = countBelow(end.bound);
    if (!levelsFit(reached, 1)) {
        return reached; // refused for its rows, however many more it reaches
    }
    double notReached = countBelow(2 * end.bound) + 1;
    while (notReached - reached > 1) {
        const double middle = std::floor((reached + notReached) / 2);
        (end.reaches(from + middle * step) ? reached : notReached) = middle;
    }
    return reached;
}

// Appends the levels `until` reaches as the plan writes them, the fixed ones and then the
// extension's; without it, the fixed ones.
std::optional<GeneratorRefusal> appendUpTo(LoadingPlan &plan, std::span<const Level> levels,
                                           const Extension &extension, double trailingShare,
                                           std::optional<double> until)
{
    auto kept = levels.end();
    double extra = 0;
    if (until) {
        const EndAmplitude end{*until, plan.decimals};
        // The levels rise, so those the end reaches come first.
        kept = std::partition_point(levels.begin(), levels.end(), [&end](const Level &level) {
            return end.reaches(level.amplitude);
        });
        if (kept == levels.begin()) {
            return GeneratorRefusal::UntilBelowFirst;
        }
        if (kept == levels.end()) {
            extra = levelsReached(end, extension.from, extension.step);
        }
    }
    const Continuation &more = extension.continuation;
    const double cycles = std::accumulate(
        levels.begin(), kept, extra * static_cast<double>(more.cycles + more.trailingCycles),
        [](double sum, const Level &level) {
            return sum + static_cast<double>(level.cycles + level.trailingCycles);
        });
    if (!levelsFit(cycles, 1)) {
        return GeneratorRefusal::TooManyRows;
    }
    const double highest =
        extra > 0 ? extension.from + extra * extension.step : std::prev(kept)->amplitude;
    if (highest > kMaxPlanAmplitude) {
        return GeneratorRefusal::AmplitudeTooLarge;
    }
    const auto append = [&](double amplitude, std::int64_t levelCycles, std::int64_t trailing) {
        plan.stages.push_back({withFifteenDigits(amplitude), levelCycles});
        if (trailing > 0) {
            plan.stages.push_back({withFifteenDigits(trailingShare * amplitude), trailing});
        }
    };
    std::for_each(levels.begin(), kept, [&append](const Level &level) {
        append(level.amplitude, level.cycles, level.trailingCycles);
    });
    const auto extraLevels = static_cast<std::int64_t>(extra);
    for (std::int64_t k = 1; k <= extraLevels; ++k) {
        append(extension.from + static_cast<double>(k) * extension.step, more.cycles,
               more.trailingCycles);
    }
    return std::nullopt;
}

std::optional<GeneratorRefusal> appendTable(LoadingPlan &plan, const StageTableRule &rule,
                                            double reference, std::optional<double> until)
{
    std::vector<Level> levels;
    std::transform(rule.stages.begin(), rule.stages.end(), std::back_inserter(levels),
                   [reference](const PresetStage &stage) {
                       return Level{stage.factor * reference, stage.cycles, stage.trailingCycles};
                   });
    const Extension extension{levels.back().amplitude, rule.continuation.step * reference,
                              rule.continuation};
    return appendUpTo(plan, levels, extension, rule.trailingShare, until);
}

// Δ0 this near the geometric mean of two levels, in steps of the ratio (3e-10 of the value for
// 1.4), is midway between them: a tie to the digits anyone types, whatever the last bits of the
// logarithms say.
constexpr double kMidwayTolerance = 1e-9;

std::optional<GeneratorRefusal> appendBackFromTarget(LoadingPlan &plan, const GeometricRule &rule,
                                                     double target, double first,
                                                     std::optional<double> until)
{
    if (!isPositiveFinite(first)) {
        return GeneratorRefusal::NotPositiveFinite;
    }
    if (first > target) {
        return GeneratorRefusal::FirstAboveFinal;
    }
    // Where the first value lies below the target, in steps of the ratio.
    const double stepsToFirst = std::log(target / first) / std::log(rule.ratio);
    if (!levelsFit(stepsToFirst, rule.cycles)) {
        return GeneratorRefusal::TooManyRows;
    }
    // The level nearest the first value on a log scale, the smaller one when midway.
    const auto steps = static_cast<std::int64_t>(std::floor(stepsToFirst + 0.5 + kMidwayTolerance));
    std::vector<Level> levels;
    for (std::int64_t below = steps; below >= 0; --below) {
        levels.push_back(
            {target / std::pow(rule.ratio, static_cast<double>(below)), rule.cycles, 0});
    }
    const Extension extension{target, rule.continuation.step * target, rule.continuation};
    return appendUpTo(plan, levels, extension, 0, until);
}

std::optional<GeneratorRefusal> appendMultiples(LoadingPlan &plan, const MultiplesRule &rule,
                                                double unit, double lastMultiple,
                                                std::optional<double> until)
{
    if (!std::isfinite(lastMultiple)) {
        return GeneratorRefusal::NotPositiveFinite;
    }
    if (lastMultiple != std::floor(lastMultiple)) {
        return GeneratorRefusal::NotWhole;
    }
    if (until && isPositiveFinite(unit) && lastMultiple >= 1) {
        const EndAmplitude end{*until, plan.decimals};
        if (!end.reaches(unit)) {
            return GeneratorRefusal::UntilBelowFirst;
        }
        lastMultiple = std::min(lastMultiple, levelsReached(end, 0, unit));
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

// The name must match exactly, case included. The pointer is into the constant table, so it stays
// valid and is not to be freed; an unknown name gives null.
const Preset *findPreset(std::string_view name)
{
    const auto found = std::find_if(kPresets.begin(), kPresets.end(),
                                    [name](const Preset &preset) { return preset.name == name; });
    return found == kPresets.end() ? nullptr : &*found;
}

std::optional<GeneratorRefusal> appendPreset(LoadingPlan &plan, const Preset &preset,
                                             std::span<const double> values,
                                             std::optional<double> until)
{
    // Comes first because the values are read by position below.
    if (values.size() != preset.values.size()) {
        return GeneratorRefusal::WrongValueCount;
    }
    if (!isPositiveFinite(values[0]) || (until && !isPositiveFinite(*until))) {
        return GeneratorRefusal::NotPositiveFinite;
    }
    if (const auto *table = std::get_if<StageTableRule>(&preset.rule)) {
        return appendTable(plan, *table, values[0], until);
    }
    if (const auto *geometric = std::get_if<GeometricRule>(&preset.rule)) {
        // A target over the limit is refused even when the end amplitude would stop the levels
        // below it.
        if (values[0] > kMaxPlanAmplitude) {
            return GeneratorRefusal::AmplitudeTooLarge;
        }
        return appendBackFromTarget(plan, *geometric, values[0], values[1], until);
    }
    // The remaining rule type; a further one needs its own branch above, or std::get throws. Like
    // the geometric branch, this needs a preset that names two values.
    return appendMultiples(plan, std::get<MultiplesRule>(preset.rule), values[0], values[1], until);
}

} // namespace protocol
