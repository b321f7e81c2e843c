#include "protocol/stage_walk.h"

#include <algorithm>
#include <cmath>

namespace protocol {

bool walkStages(const LoadingPlan &plan, const TimeMode &mode, int decimals,
                const StageVisit &visit)
{
    PlanClock clock(mode, decimals);
    std::int64_t at = 0;
    for (std::size_t index = 0; index < plan.stages.size(); ++index) {
        const Stage &stage = plan.stages[index];
        const CycleShape shape = cycleShape(stage, plan.zeroOption, plan.firstDirection);
        StageTotals totals = stageTotals(shape, peakUnits(stage, decimals), stage.cycles, at);
        if (!totals.path) {
            return false;
        }
        const bool endsOnAPeak = shape.signs[static_cast<std::size_t>(shape.points - 1)] != 0;
        if (index + 1 == plan.stages.size() && plan.endAtZero && endsOnAPeak) {
            // The return to zero is the last stage's last segment, as the rows add it after a
            // peak.
            const std::int64_t back = travel(totals.last, 0);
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
            return false;
        }
        at = totals.last;
        visit(index, totals, clock, end);
    }
    return true;
}

} // namespace protocol
