#pragma once

#include "protocol/amplitude_decimals.h"
#include "protocol/loading_plan.h"
#include "protocol/stage_values.h"
#include "protocol/time_decimals.h"
#include "protocol/time_mode.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace protocol {

// The most rows a plan may expand to, the start row included.
inline constexpr std::int64_t kMaxPlanRows = 100'000'000;

// The largest amplitude a stage may have. It keeps every amplitude's hundredths, and the amplitude
// travelled over kMaxPlanRows rows, exact in 64-bit integers.
inline constexpr double kMaxPlanAmplitude = 1e8;

enum class PlanRefusal {
    UnrecognisedZeroOption,
    DecimalsOutOfRange,          // chosen decimals outside 0 to kMaxDecimals
    UnitNotAllowed,              // a unit that unitProblem refuses
    StageBreaksARule,            // a stage's value breaks a rule of stage_values.h
    HoldWithoutSeconds,          // a hold while the time counts points
    AmplitudeWrittenAsZero,      // an amplitude above 0 that the chosen decimals write as 0
    AmplitudeBeyondAutoDecimals, // an amplitude that needs more than kMaxDecimals decimals
    TooManyRows,                 // more rows than the limit asked for
    InvalidTimeMode,             // a rate or period that is not a finite number above 0
    TimeNotFinite,               // the last time is too large to work out
    TimeDecimalsOutOfRange,      // chosen time decimals outside 0 to kMaxDecimals
    TimesWrittenAlike,      // a stage has a step shorter than one unit of the last time decimal
    TimeTooLongForDecimals, // the last time has more digits than are written exactly
};

// A plan's figures, worked out from its stages alone, and why it cannot be expanded, if it cannot.
struct PlanSummary {
    // The first failing check in this order: zero option, decimals, time decimals, unit, each
    // stage (its values, then whether the decimals write its amplitudes), rows, time mode, last
    // time, each stage's shortest step, last time's digits.
    std::optional<PlanRefusal> refusal;
    std::size_t refusedStage = 0;         // for a refusal of a stage, its index
    std::optional<StageFault> stageFault; // for StageBreaksARule, the rule broken
    // For a refusal of an amplitude the decimals cannot write, which one and what it needs.
    std::optional<UnwrittenAmplitude> unwritten;
    int decimals = 0; // of the amplitudes, once the decimals pass
    // Set whenever the zero option and the stages pass; counts too large for 64 bits read as the
    // largest 64-bit value.
    std::int64_t rows = 0; // the start row included
    std::int64_t cycles = 0;
    double peakAmplitude = 0; // the largest positive or negative peak; 0 with no stages
    // The last row's time, holds included, for the seconds modes, once everything but the
    // caller's row limit passes (a plan over kMaxPlanRows has none).
    std::optional<double> durationSeconds;
    // The decimals of the times in seconds, once the last time is worked out: those the plan
    // chooses, or the fewest from kFewestAutoTimeDecimals of which each stage's shortest step is
    // at least one unit; for TimesWrittenAlike, those that were tried.
    int timeDecimals = 0;
    ShortStep shortStep = ShortStep::RateSegment; // for TimesWrittenAlike, the step too short
};

// Takes time in the number of stages, whatever the number of rows: the times are checked by each
// stage's shortest segment and hold, not row by row. rowLimit is at most
// kMaxPlanRows (a larger one counts as kMaxPlanRows); the window asks with its own, smaller limit.
PlanSummary summarizePlan(const LoadingPlan &plan, const TimeMode &mode,
                          std::int64_t rowLimit = kMaxPlanRows);

// Sets the decimals of the summary's times in seconds, whose last time (durationSeconds) is
// worked out, or why they are refused: those the plan chooses, else the fewest, no fewer than the
// summary has, of which `shortestStep` is at least one unit; for the first stage with a step
// shorter than one unit of the plan's decimals (kMaxDecimals unless chosen), the refusal of times
// written alike, with the kind of step too short. A refusal already there stays.
void chooseTimeDecimals(PlanSummary &summary, const LoadingPlan &plan,
                        std::optional<std::size_t> shortStage, ShortStep shortStep,
                        double shortestStep);

} // namespace protocol
