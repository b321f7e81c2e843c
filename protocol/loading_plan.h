#pragma once

#include "protocol/loading_protocol.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace protocol {

// A stretch of a plan: `cycles` cycles at one amplitude. Valid stages keep the rules of
// stage_values.h (stageFault). The optional values left out give the plain fully reversed cycles.
struct Stage {
    double amplitude = 0;
    std::int64_t cycles = 0;
    // The size of the negative peak; the amplitude when left out, and 0 for one-sided cycles that
    // go 0, +a, 0.
    std::optional<double> negativeAmplitude;
    // Seconds the load stays at each peak: the peak is written again that much later. Only for a
    // time in seconds; 0 is no hold.
    std::optional<double> holdSeconds;
    // Amplitude units per second for this stage, in place of the plan's rate in rate mode.
    std::optional<double> rate;

    constexpr Stage() = default;
    constexpr Stage(double amplitude_, std::int64_t cycles_)
        : amplitude(amplitude_)
        , cycles(cycles_)
    {}

    // The negative peak's size as the rows run it.
    double negative() const { return negativeAmplitude.value_or(amplitude); }

    friend bool operator==(const Stage &, const Stage &) = default;
};

// Which peak of a cycle comes first.
enum class FirstDirection { Push, Pull };

// Amplitudes and times in seconds are written with this many decimals at most; amplitudes with
// at least the window's two and times with at least thousandths when they are chosen
// automatically.
inline constexpr int kMaxDecimals = 9;
inline constexpr int kFewestAutoDecimals = 2;
inline constexpr int kFewestAutoTimeDecimals = 3;

// Stages in the order they are run, and how their cycles are run and written. A plan with no
// stages expands to the start row alone.
struct LoadingPlan {
    std::vector<Stage> stages;
    ZeroOption zeroOption = ZeroOption::WithZero;
    FirstDirection firstDirection = FirstDirection::Push;
    // A last row at 0 when the plan would end on a peak (only without returns to zero).
    bool endAtZero = false;
    // Decimals of the amplitudes, 0 to kMaxDecimals; none for the fewest that keep every stage's
    // amplitudes (see PlanDecimals in amplitude_decimals.h).
    std::optional<int> decimals;
    // Decimals of the times in seconds, 0 to kMaxDecimals; none for the fewest from
    // kFewestAutoTimeDecimals with which every time is written later than the one before (see
    // summarizePlan in plan_summary.h).
    std::optional<int> timeDecimals;
    // The amplitude's unit as the headers name it (mm, rad, kN ...); empty for none.
    std::string unit;

    LoadingPlan() = default;
    LoadingPlan(std::vector<Stage> stages_, ZeroOption zeroOption_)
        : stages(std::move(stages_))
        , zeroOption(zeroOption_)
    {}
};

} // namespace protocol
