#include "protocol/plan_summary.h"

#include "protocol/number_writing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace protocol {
namespace {

constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

// a + b for counts that are not negative, stopping at kLargest.
std::int64_t cappedSum(std::int64_t a, std::int64_t b)
{
    return b > kLargest - a ? kLargest : a + b;
}

// The amplitude the expansion travels: 4 a per cycle, except that without a return to zero the
// last stage stops at -a, a short of the next cycle's end. Only for plans within kMaxPlanRows.
std::int64_t pathHundredths(const LoadingPlan &plan)
{
    std::int64_t path =
        std::accumulate(plan.stages.begin(), plan.stages.end(), std::int64_t{0},
                        [](std::int64_t sum, const Stage &stage) {
                            return sum + 4 * hundredthsAsWritten(stage.amplitude) * stage.cycles;
                        });
    if (plan.zeroOption == ZeroOption::WithoutZero && !plan.stages.empty()) {
        path -= hundredthsAsWritten(plan.stages.back().amplitude);
    }
    return path;
}

} // namespace

std::optional<PlanRefusal> stageRefusal(const Stage &stage)
{
    if (!(stage.amplitude > 0 && stage.amplitude <= kMaxPlanAmplitude)) {
        return PlanRefusal::AmplitudeOutOfRange;
    }
    if (stage.cycles < 1) {
        return PlanRefusal::TooFewCycles;
    }
    return std::nullopt;
}

PlanSummary summarizePlan(const LoadingPlan &plan, const TimeMode &mode, std::int64_t rowLimit)
{
    PlanSummary summary;
    const int points = pointsPerCycle(plan.zeroOption);
    if (points == 0) {
        summary.refusal = PlanRefusal::UnrecognisedZeroOption;
        return summary;
    }
    for (const Stage &stage : plan.stages) {
        if (const auto refusal = stageRefusal(stage)) {
            summary.refusal = refusal;
            return summary;
        }
        summary.cycles = cappedSum(summary.cycles, stage.cycles);
        summary.peakAmplitude = std::max(summary.peakAmplitude, stage.amplitude);
    }
    summary.rows =
        summary.cycles > (kLargest - 1) / points ? kLargest : 1 + points * summary.cycles;

    if (summary.rows > std::min(rowLimit, kMaxPlanRows)) {
        summary.refusal = PlanRefusal::TooManyRows;
    }
    if (!timeModeIsValid(mode)) {
        summary.refusal = summary.refusal.value_or(PlanRefusal::InvalidTimeMode);
        return summary;
    }
    if (mode.base == TimeMode::Base::PointIndex || summary.rows > kMaxPlanRows) {
        return summary;
    }
    const double last = timeOfPoint(mode, summary.rows - 1, pathHundredths(plan), points);
    if (!std::isfinite(last)) {
        summary.refusal = summary.refusal.value_or(PlanRefusal::TimeNotFinite);
        return summary;
    }
    summary.durationSeconds = last;
    return summary;
}

} // namespace protocol
