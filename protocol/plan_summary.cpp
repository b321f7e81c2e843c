#include "protocol/plan_summary.h"

#include "protocol/capped_counts.h"
#include "protocol/cycle_shape.h"
#include "protocol/number_writing.h"
#include "protocol/plan_clock.h"
#include "protocol/stage_values.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace protocol {
namespace {

// The times of a plan within kMaxPlanRows rows: the last, and the shortest step between two rows.
struct PlanTimes {
    std::optional<double> last; // none when it cannot be worked out
    double shortestStep = std::numeric_limits<double>::infinity();
    // The first stage with a step shorter than the unit asked about.
    std::optional<std::size_t> shortStage;
    ShortStep shortStep = ShortStep::RateSegment;
};

PlanTimes planTimes(const LoadingPlan &plan, const TimeMode &mode, int decimals, double unit)
{
    PlanTimes times;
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
            return times;
        }
        const bool endsOnAPeak = shape.signs[static_cast<std::size_t>(shape.points - 1)] != 0;
        if (index + 1 == plan.stages.size() && plan.endAtZero && endsOnAPeak) {
            // The return to zero is the last stage's last segment, as the rows add it after a
            // peak.
            const std::int64_t back = totals.last > 0 ? totals.last : -totals.last;
            ++totals.segments;
            *totals.path += back;
            totals.shortestSegment = std::min(totals.shortestSegment, back);
        }
        // The last stage stays open, as it does for the rows, so that both work its time alike.
        if (index > 0) {
            clock.leaveStage();
        }
        clock.enterStage(stage, shape.points);
        clock.setStageCounts(totals.segments, *totals.path, totals.holds);
        const double end = clock.now();
        if (!std::isfinite(end)) {
            return times;
        }
        latest = std::max(latest, end);
        at = totals.last;
        const StageStep step = shortestStep(clock, mode, stage, totals.shortestSegment);
        times.shortestStep = std::min(times.shortestStep, step.seconds);
        if (!times.shortStage && !(step.seconds >= unit)) {
            times.shortStage = index;
            times.shortStep = step.kind;
        }
    }
    times.last = latest;
    return times;
}

// The time decimals of a plan whose last time is worked out, or why it has none.
void chooseTimeDecimals(PlanSummary &summary, const LoadingPlan &plan, const PlanTimes &times)
{
    if (times.shortStage) {
        summary.timeDecimals = plan.timeDecimals.value_or(kMaxDecimals);
        if (!summary.refusal) {
            summary.refusal = PlanRefusal::TimesWrittenAlike;
            summary.refusedStage = *times.shortStage;
            summary.shortStep = times.shortStep;
        }
        return;
    }
    // Without a short stage, even kMaxDecimals make every step at least one unit.
    summary.timeDecimals =
        plan.timeDecimals.value_or(fewestTimeDecimals(times.shortestStep).value_or(kMaxDecimals));
    if (!(*times.last < kMostTimeUnits * lastTimeUnit(summary.timeDecimals))) {
        summary.refusal = summary.refusal.value_or(PlanRefusal::TimeTooLongForDecimals);
    }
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
    if (plan.timeDecimals && !(*plan.timeDecimals >= 0 && *plan.timeDecimals <= kMaxDecimals)) {
        summary.refusal = PlanRefusal::TimeDecimalsOutOfRange;
        return summary;
    }
    if (unitProblem(plan.unit)) {
        summary.refusal = PlanRefusal::UnitNotAllowed;
        return summary;
    }
    const bool countsPoints = mode.base == TimeMode::Base::PointIndex;
    std::int64_t rows = 1;
    int lastSign = 0;
    PlanDecimals decimals(plan.decimals);
    for (std::size_t index = 0; index < plan.stages.size(); ++index) {
        const Stage &stage = plan.stages[index];
        summary.stageFault = stageFault(stage);
        if (summary.stageFault) {
            summary.refusal = PlanRefusal::StageBreaksARule;
        } else if (countsPoints && holds(stage)) {
            summary.refusal = PlanRefusal::HoldWithoutSeconds;
        }
        if (!summary.refusal) {
            summary.unwritten = decimals.take(stage);
            if (summary.unwritten) {
                summary.refusal = plan.decimals ? PlanRefusal::AmplitudeWrittenAsZero
                                                : PlanRefusal::AmplitudeBeyondAutoDecimals;
            }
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
    summary.decimals = decimals.decimals();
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
    const PlanTimes times = planTimes(plan, mode, summary.decimals,
                                      lastTimeUnit(plan.timeDecimals.value_or(kMaxDecimals)));
    summary.durationSeconds = times.last;
    if (!times.last) {
        summary.refusal = summary.refusal.value_or(PlanRefusal::TimeNotFinite);
        return summary;
    }
    chooseTimeDecimals(summary, plan, times);
    return summary;
}

} // namespace protocol
