/*
 * Checks a plan and works out its rows, cycles, peak, decimals and duration without producing a
 * row. summarizePlan() goes from the plan-wide settings to the stages, then to the row total and
 * last to the times, as each part relies on those before it. Faults in the settings or a stage
 * return at once, while a plan with too many rows may still get its remaining figures. planTimes()
 * gathers the last time and the shortest step, from which chooseTimeDecimals() settles how times
 * are written.
 */
#include "protocol/plan_summary.h"

#include "protocol/capped_counts.h"
#include "protocol/cycle_shape.h"
#include "protocol/number_writing.h"
#include "protocol/plan_clock.h"
#include "protocol/stage_values.h"
#include "protocol/stage_walk.h"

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
    // Each stage's time only grows, so the latest of their ends is the last row's time, as the
    // rows never go back.
    double latest = 0;
    const bool walked = walkStages(
        plan, mode, decimals,
        [&](std::size_t index, const StageTotals &totals, const PlanClock &clock, double end) {
            latest = std::max(latest, end);
            const StageStep step =
                shortestStep(clock, mode, plan.stages[index], totals.shortestSegment);
            times.shortestStep = std::min(times.shortestStep, step.seconds);
            // The negated comparison makes a NaN step count as short too, which a plain < would
            // let pass. Later short stages do not replace the first.
            if (!times.shortStage && !(step.seconds >= unit)) {
                times.shortStage = index;
                times.shortStep = step.kind;
            }
        });
    // A walk that fails leaves `last` empty, which summarizePlan() reports as TimeNotFinite.
    if (walked) {
        times.last = latest;
    }
    return times;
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
    // Takes the stages one after another, so its decimals are read only after the loop, when they
    // account for the whole plan.
    PlanDecimals decimals(plan.decimals);
    for (std::size_t index = 0; index < plan.stages.size(); ++index) {
        const Stage &stage = plan.stages[index];
        summary.stageFault = stageFault(stage);
        if (summary.stageFault) {
            summary.refusal = PlanRefusal::StageBreaksARule;
        } else if (countsPoints && holds(stage)) {
            summary.refusal = PlanRefusal::HoldWithoutSeconds;
        }
        // A stage that has already failed a check is not given to the decimals, and its first
        // refusal stands.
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
        // `rows` starts at 1 for the start row, so 3 cycles of 4 rows make 1 + 12 = 13.
        rows = cappedSum(rows, cappedProduct(stage.cycles, shape.rows()));
        summary.peakAmplitude =
            std::max({summary.peakAmplitude, stage.amplitude, stage.negative()});
        lastSign = shape.signs[static_cast<std::size_t>(shape.points - 1)];
    }
    summary.decimals = decimals.decimals();
    // The same condition under which PlanPath::next() adds its return to zero; PlanRows counts on
    // the two agreeing. A plan without stages keeps lastSign at 0 and has just the start row.
    summary.rows = plan.endAtZero && lastSign != 0 ? cappedSum(rows, 1) : rows;

    // rowLimit can tighten kMaxPlanRows but not raise it. There is no return here, so a plan over
    // a lower rowLimit but within kMaxPlanRows still gets its duration, and value_or below keeps
    // this refusal over later ones.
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
    // The unit is the finest the plan may use: its own time decimals, or kMaxDecimals when it
    // leaves them open. With a unit of 0.01 s, a step of 0.004 s is short.
    const PlanTimes times = planTimes(plan, mode, summary.decimals,
                                      lastTimeUnit(plan.timeDecimals.value_or(kMaxDecimals)));
    summary.durationSeconds = times.last;
    if (!times.last) {
        summary.refusal = summary.refusal.value_or(PlanRefusal::TimeNotFinite);
        return summary;
    }
    chooseTimeDecimals(summary, plan, times.shortStage, times.shortStep, times.shortestStep);
    return summary;
}

// Unless shortStage is set, summary.durationSeconds must hold a value, as it is read without a
// test. When the plan gives no time decimals, the larger of those the summary already holds and
// those the shortest step needs is taken: 2 held and 4 needed give 4, 2 held and 1 needed give 2.
void chooseTimeDecimals(PlanSummary &summary, const LoadingPlan &plan,
                        std::optional<std::size_t> shortStage, ShortStep shortStep,
                        double shortestStep)
{
    if (shortStage) {
        summary.timeDecimals = plan.timeDecimals.value_or(kMaxDecimals);
        // The stage and the kind of step are stored only together with this refusal, so an earlier
        // one is not paired with a stage it does not concern.
        if (!summary.refusal) {
            summary.refusal = PlanRefusal::TimesWrittenAlike;
            summary.refusedStage = *shortStage;
            summary.shortStep = shortStep;
        }
        return;
    }
    // Without a short stage, even kMaxDecimals make every step at least one unit.
    summary.timeDecimals = plan.timeDecimals.value_or(
        std::max(summary.timeDecimals, fewestTimeDecimals(shortestStep).value_or(kMaxDecimals)));
    // Negated so that a duration that is NaN is refused as well as one of kMostTimeUnits units or
    // more.
    if (!(*summary.durationSeconds < kMostTimeUnits * lastTimeUnit(summary.timeDecimals))) {
        summary.refusal = summary.refusal.value_or(PlanRefusal::TimeTooLongForDecimals);
    }
}

} // namespace protocol
