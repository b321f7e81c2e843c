#pragma once

#include "protocol/plan_summary.h"
#include "protocol/signal_options.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace protocol {

enum class SignalRefusal {
    OptionsConflict, // see optionProblem
    TooManyRows,     // more than the row limit once sampled or stepped; rows has the count
    TooFast,         // a stage's command faster than the largest speed asked
};

// What the command made from a plan under signal options is: its rows, its length and how fast
// it moves, and why it cannot be written, if it cannot. The window's dialog and the command line
// both show it.
struct SignalSummary {
    // The plan's own summary, its refusals first; with steps in seconds, its time decimals are
    // those of the steps, and its refusals of times written alike judge them.
    PlanSummary plan;
    std::optional<SignalRefusal> refusal;
    std::optional<SignalOptionProblem> optionProblem;
    std::size_t stages = 0;
    // The rows written, the start row included; capped at the largest 64-bit value.
    std::int64_t rows = 0;
    // Of the rows written: the times' decimals (a sample interval's own when sampled).
    int timeDecimals = 0;
    // In seconds, once everything passes but the speed: the command's last time, as written, and
    // how much longer than the plan's sampling makes it.
    std::optional<std::string> duration;
    double lengthenedSeconds = 0;
    // Amplitude units per second (and per second squared, for the sine, leaving out the jump to
    // full speed where a quarter wave starts from rest), once the time is in seconds.
    std::optional<double> peakSpeed;
    std::optional<double> peakAcceleration;
    std::size_t tooFastStage = 0; // for TooFast, the first stage whose command is too fast
    double tooFastSpeed = 0;      // and its peak speed
    std::string speedLimit;       // and the greatest speed asked, as a decimal

    bool refused() const { return plan.refusal.has_value() || refusal.has_value(); }
};

// Takes time in the number of stages, whatever the number of rows. rowLimit as for
// summarizePlan.
SignalSummary summarizeSignal(const LoadingPlan &plan, const TimeMode &mode,
                              const SignalOptions &options, std::int64_t rowLimit = kMaxPlanRows);

} // namespace protocol
