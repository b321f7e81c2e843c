/*
 * Works out the row count, last time and peak speeds of a cut or sampled command without producing
 * its rows. MoveTally goes through the stages once and multiplies each distinct move by how often
 * it runs. summarizeSignal checks in a fixed order: the options, the plan's own summary, the
 * tally, the row limit, the time decimals and finally the speed. A refusal before the speed check
 * returns at once and leaves the later fields at their defaults, so callers must look at refused()
 * first.
 */
#include "protocol/signal_summary.h"

#include "protocol/capped_counts.h"
#include "protocol/cycle_shape.h"
#include "protocol/move_cuts.h"
#include "protocol/number_reading.h"
#include "protocol/number_writing.h"
#include "protocol/sample_interval.h"
#include "protocol/time_decimals.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace protocol {
namespace {

// Every distinct move of a plan once, with how many times it is run, stage by stage: what the
// rows run move by move, in time proportional to the stages.
class MoveTally
{
public:
    // m_stepsInSeconds is worked out from m_inSeconds, so m_inSeconds must stay declared before
    // it. Without chosen time decimals the unit is that of kMaxDecimals.
    MoveTally(const LoadingPlan &plan, const TimeMode &mode, const SignalOptions &options,
              int decimals)
        : m_cuts(plan, mode, options, decimals)
        , m_inSeconds(mode.base != TimeMode::Base::PointIndex)
        , m_stepsInSeconds(m_inSeconds && options.maxStep.has_value())
        , m_unit(lastTimeUnit(plan.timeDecimals.value_or(kMaxDecimals)))
    {}

    // False when a stage's values are no exact decimals.
    bool tally(const LoadingPlan &plan, int decimals)
    {
        // The command starts at 0, and `at` carries each stage's last point into the next, so the
        // joining move is measured from where the command stands.
        std::int64_t at = 0;
        int lastSign = 0;
        for (std::size_t index = 0; index < plan.stages.size(); ++index) {
            const Stage &stage = plan.stages[index];
            const CycleShape shape = cycleShape(stage, plan.zeroOption, plan.firstDirection);
            if (!m_cuts.enterStage(stage, shape.points)) {
                return false;
            }
            const PeakUnits peaks = peakUnits(stage, decimals);
            const auto point = [&](int k) {
                return peaks.of(shape.signs[static_cast<std::size_t>(k)]);
            };
            const int last = shape.points - 1;
            // The move into the stage runs once, and the move from its last point back to its
            // first runs between cycles. With signs + and -, amplitude 5 and 3 cycles, that is 0
            // to 5 once, -5 to 5 twice and 5 to -5 three times: 6 moves for 3 cycles of 2 points.
            add(index, at, point(0), false, 1);
            add(index, point(last), point(0), false, stage.cycles - 1);
            for (int k = 0; k < shape.points; ++k) {
                if (k > 0) {
                    add(index, point(k - 1), point(k), false, stage.cycles);
                }
                // Holds belong to peaks; a point at zero gets none.
                if (holds(stage) && shape.signs[static_cast<std::size_t>(k)] != 0) {
                    add(index, point(k), point(k), true, stage.cycles);
                }
            }
            at = point(last);
            lastSign = shape.signs[static_cast<std::size_t>(last)];
        }
        // A nonzero sign means there was at least one stage, so the index below cannot wrap.
        // m_cuts is still in the last stage, which the return to zero belongs to.
        if (plan.endAtZero && lastSign != 0) {
            add(plan.stages.size() - 1, at, 0, false, 1);
        }
        return true;
    }

    // Starts at 1 for the start row, which no move adds.
    std::int64_t rows = 1;
    double peakSpeed = 0;
    double peakAcceleration = 0;
    std::optional<std::size_t> tooFastStage;
    double tooFastSpeed = 0;
    // Of steps in seconds: the least time between two rows, and the first stage with less than
    // one unit of the time decimals.
    double shortestStep = std::numeric_limits<double>::infinity();
    std::optional<std::size_t> shortStage;

private:
    void add(std::size_t stage, std::int64_t from, std::int64_t to, bool hold, std::int64_t times)
    {
        // A stage of one cycle has no move between cycles, and arrives here with 0.
        if (times <= 0) {
            return;
        }
        const std::optional<std::int64_t> count = m_cuts.rows(from, to, hold);
        // Sums and products are capped rather than left to overflow, and a move with no count sets
        // the total to kLargestCount, for the row limit to judge.
        rows = count ? cappedSum(rows, cappedProduct(times, *count)) : kLargestCount;
        if (!count || !m_inSeconds) {
            return;
        }
        const double speed = m_cuts.peakSpeed(from, to, hold, *count);
        peakSpeed = std::max(peakSpeed, speed);
        peakAcceleration =
            std::max(peakAcceleration, m_cuts.peakAcceleration(from, to, hold, *count));
        if (!tooFastStage && m_cuts.tooFast(from, to, hold, *count)) {
            tooFastStage = stage;
            tooFastSpeed = speed;
        }
        // A move of a single row is not cut, so it has no steps to judge here.
        if (m_stepsInSeconds && *count > 1) {
            // The sine is never slower than 2/π of its average over a step.
            const double shapeShare =
                m_cuts.shape() == SignalShape::Sine ? 2 / std::numbers::pi : 1;
            // A sine move of 1 s cut into 4 steps averages 0.25 s a step, and the share brings the
            // bound down to about 0.159 s.
            const double step =
                m_cuts.seconds(from, to, hold, *count) / static_cast<double>(*count) * shapeShare;
            shortestStep = std::min(shortestStep, step);
            // Written as a negation so that a step that is not a number counts as too short as
            // well.
            if (!shortStage && !(step >= m_unit)) {
                shortStage = stage;
            }
        }
    }

    MoveCuts m_cuts;
    bool m_inSeconds;
    bool m_stepsInSeconds;
    double m_unit;
};

// The last sample's time as written, or none when it does not fit.
std::optional<std::string> sampledDuration(ExactDecimal interval, std::int64_t samples)
{
    const std::optional<std::int64_t> units = intervalUnits(interval);
    // Dividing the limit tests the product before it is made, so it cannot overflow; no samples
    // after the start leaves a time of 0 and skips the division.
    if (!units || (samples > 0 && *units > kLargestCount / samples)) {
        return std::nullopt;
    }
    std::string text;
    writeUnits(*units * samples, intervalDecimals(interval), text);
    return text;
}

} // namespace

SignalSummary summarizeSignal(const LoadingPlan &plan, const TimeMode &mode,
                              const SignalOptions &options, std::int64_t rowLimit)
{
    SignalSummary summary;
    summary.stages = plan.stages.size();
    summary.optionProblem = signalOptionProblem(options, mode, plan.timeDecimals);
    if (summary.optionProblem) {
        summary.refusal = SignalRefusal::OptionsConflict;
        return summary;
    }
    // When moves are cut, the caller's limit is for the rows after cutting, and is applied to the
    // tally's count below.
    summary.plan = summarizePlan(plan, mode, options.cutsMoves() ? kMaxPlanRows : rowLimit);
    summary.rows = summary.plan.rows;
    // Sampled times are whole multiples of the interval, written with its decimals: the plan's
    // own time decimals, and what they refuse, do not apply.
    const auto refusal = summary.plan.refusal;
    if (options.sampleInterval && (refusal == PlanRefusal::TimesWrittenAlike ||
                                   refusal == PlanRefusal::TimeTooLongForDecimals)) {
        summary.plan.refusal.reset();
    }
    if (summary.plan.refusal) {
        return summary;
    }
    MoveTally tally(plan, mode, options, summary.plan.decimals);
    if (!tally.tally(plan, summary.plan.decimals)) {
        summary.plan.refusal = PlanRefusal::TimeNotFinite;
        return summary;
    }
    summary.rows = tally.rows;
    // A rowLimit above kMaxPlanRows does not raise the ceiling.
    if (summary.rows > std::min(rowLimit, kMaxPlanRows)) {
        summary.refusal = SignalRefusal::TooManyRows;
        return summary;
    }
    const bool inSeconds = mode.base != TimeMode::Base::PointIndex;
    if (inSeconds && options.maxStep) {
        // The steps' times are judged as the plan's own are, on top of its decimals.
        chooseTimeDecimals(summary.plan, plan, tally.shortStage,
                           mode.base == TimeMode::Base::ConstantRate ? ShortStep::RateSegment
                                                                     : ShortStep::PeriodSegment,
                           tally.shortestStep);
        if (summary.plan.refusal) {
            return summary;
        }
    }
    summary.timeDecimals = summary.plan.timeDecimals;
    if (options.sampleInterval) {
        summary.timeDecimals = intervalDecimals(*options.sampleInterval);
        // The start row is at time 0, so 101 rows at an interval of 0.01 end at 100 × 0.01 = 1 s.
        summary.duration = sampledDuration(*options.sampleInterval, summary.rows - 1);
        if (!summary.duration) {
            summary.plan.refusal = PlanRefusal::TimeNotFinite;
            return summary;
        }
        // Reads the written text back so that the difference is from the time the user sees; the
        // floor of 0 keeps rounding from showing a negative lengthening.
        summary.lengthenedSeconds = std::max(0.0, parseWholeNumber(*summary.duration).value_or(0) -
                                                      summary.plan.durationSeconds.value_or(0));
    } else if (inSeconds) {
        summary.duration = writeDecimals(*summary.plan.durationSeconds, summary.timeDecimals);
    }
    if (inSeconds) {
        summary.peakSpeed = tally.peakSpeed;
        if (options.shape == SignalShape::Sine) {
            summary.peakAcceleration = tally.peakAcceleration;
        }
    }
    // Judged last, so that a command refused for its speed still has its rows, duration and peaks
    // to show.
    if (tally.tooFastStage) {
        summary.refusal = SignalRefusal::TooFast;
        summary.tooFastStage = *tally.tooFastStage;
        summary.tooFastSpeed = tally.tooFastSpeed;
        summary.speedLimit = decimalText(*options.maxSpeed);
    }
    return summary;
}

} // namespace protocol
