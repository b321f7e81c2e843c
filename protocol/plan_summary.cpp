#include "protocol/plan_summary.h"

#include "protocol/amplitude_decimals.h"
#include "protocol/cycle_shape.h"
#include "protocol/number_writing.h"
#include "protocol/plan_clock.h"
#include "protocol/stage_values.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace protocol {
namespace {

constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

// a + b for counts that are not negative, stopping at kLargest.
std::int64_t cappedSum(std::int64_t a, std::int64_t b)
{
    return b > kLargest - a ? kLargest : a + b;
}

// a x b for counts that are not negative, stopping at kLargest.
std::int64_t cappedProduct(std::int64_t a, std::int64_t b)
{
    return b != 0 && a > kLargest / b ? kLargest : a * b;
}

// The last time of a plan within kMaxPlanRows rows, holds included, or none when it cannot be
// worked out.
std::optional<double> lastTime(const LoadingPlan &plan, const TimeMode &mode, int decimals)
{
    PlanClock clock(mode, decimals);
    std::int64_t at = 0;
    // Each stage's time only grows, so the latest of their ends is the last row's time, as the
    // rows never go back.
    double latest = 0;
    for (std::size_t index = 0; index < plan.stages.size(); ++index) {
        const Stage &stage = plan.stages[index];
        const CycleShape shape = cycleShape(stage, plan.zeroOption, plan.firstDirection);
        const PeakUnits peaks{unitsAsWritten(stage.amplitude, decimals),
                              unitsAsWritten(stage.negative(), decimals)};
        StageTotals totals = stageTotals(shape, peaks, stage.cycles, at);
        if (!totals.path) {
            return std::nullopt;
        }
        const bool endsOnAPeak = shape.signs[static_cast<std::size_t>(shape.points - 1)] != 0;
        if (index + 1 == plan.stages.size() && plan.endAtZero && endsOnAPeak) {
            // The return to zero is the last stage's last segment, as the rows add it after a
            // peak even when the peak is written as 0.
            ++totals.segments;
            *totals.path += totals.last > 0 ? totals.last : -totals.last;
        }
        // The last stage stays open, as it does for the rows, so that both work its time alike.
        if (index > 0) {
            clock.leaveStage();
        }
        clock.enterStage(stage, shape.points);
        clock.setStageCounts(totals.segments, *totals.path, totals.holds);
        const double end = clock.now();
        if (!std::isfinite(end)) {
            return std::nullopt;
        }
        latest = std::max(latest, end);
        at = totals.last;
    }
    return latest;
}

} // namespace

PlanSummary summarizePlan(const LoadingPlan &plan, const TimeMode &mode, std::int64_t rowLimit)
{
    PlanSummary summary;
    if (pointsPerCycle(plan.zeroOption) == 0) {
        summary.refusal = PlanRefusal::UnrecognisedZeroOption;
        return summary;
    }
    if (plan.decimals && !(*plan.decimals >= 0 && *plan.decimals <= kMaxDecimals)) {
        summary.refusal = PlanRefusal::DecimalsOutOfRange;
        return summary;
    }
    if (unitProblem(plan.unit)) {
        summary.refusal = PlanRefusal::UnitNotAllowed;
        return summary;
    }
    const bool countsPoints = mode.base == TimeMode::Base::PointIndex;
    std::int64_t rows = 1;
    int lastSign = 0;
    for (std::size_t index = 0; index < plan.stages.size(); ++index) {
        const Stage &stage = plan.stages[index];
        summary.stageFault = stageFault(stage);
        if (summary.stageFault) {
            summary.refusal = PlanRefusal::StageBreaksARule;
        } else if (countsPoints && holds(stage)) {
            summary.refusal = PlanRefusal::HoldWithoutSeconds;
        }
        if (summary.refusal) {
            summary.refusedStage = index;
            return summary;
        }
        const CycleShape shape = cycleShape(stage, plan.zeroOption, plan.firstDirection);
        summary.cycles = cappedSum(summary.cycles, stage.cycles);
        rows = cappedSum(rows, cappedProduct(stage.cycles, shape.rows()));
        summary.peakAmplitude =
            std::max({summary.peakAmplitude, stage.amplitude, stage.negative()});
        lastSign = shape.signs[static_cast<std::size_t>(shape.points - 1)];
    }
    summary.decimals = planDecimals(plan);
    summary.rows = plan.endAtZero && lastSign != 0 ? cappedSum(rows, 1) : rows;

    if (summary.rows > std::min(rowLimit, kMaxPlanRows)) {
        summary.refusal = PlanRefusal::TooManyRows;
    }
    if (!timeModeIsValid(mode)) {
        summary.refusal = summary.refusal.value_or(PlanRefusal::InvalidTimeMode);
        return summary;
    }
    if (countsPoints || summary.rows > kMaxPlanRows) {
        return summary;
    }
    summary.durationSeconds = lastTime(plan, mode, summary.decimals);
    if (!summary.durationSeconds) {
        summary.refusal = summary.refusal.value_or(PlanRefusal::TimeNotFinite);
    }
    return summary;
}

} // namespace protocol
