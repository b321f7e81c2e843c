/*
 * Compares the per-stage schedule with the fully expanded table, which serves as the reference.
 * Each case is summarized, expanded and scheduled from the same plan and mode. The loop then walks
 * the stages in order, carrying the last row of the previous stage, so that ranges, running cycle
 * counts, peaks and end times are all tested against rows really written. The stages together must
 * cover the table without gap or overlap.
 */
#include "expanded_rows.h"
#include "protocol/number_writing.h"
#include "protocol/plan_summary.h"
#include "protocol/stage_schedule.h"
#include "tests/support/plan_building.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using protocol::FirstDirection;
using protocol::LoadingPlan;
using protocol::Stage;
using protocol::TimeMode;
using protocol::ZeroOption;

struct ScheduleCase {
    const char *name;
    LoadingPlan plan;
    TimeMode mode;
};

// Each stage's rows, found by reading the expanded table: its first and last row hold its own
// peaks and no other stage's, and the times at its ends are those the table writes.
TEST(StageSchedule, RowsAndTimesAreThoseOfTheTable)
{
    const ScheduleCase cases[] = {
        {"returns to zero, by point",
         plan({stage(1, 2), stage(2.5, 1), stage(4, 3)}, ZeroOption::WithZero),
         TimeMode::pointIndex()},
        {"without returns, ending at zero, at a rate",
         plan({stage(1, 2), stage(3, 2, 1.5)}, ZeroOption::WithoutZero, FirstDirection::Push, true),
         TimeMode::constantRate(0.7)},
        {"holds and own rates, pulling first",
         plan({stage(0.5, 1, {}, 2.0), stage(1.25, 2, 0.0, {}, 3.0), stage(2, 1, {}, 0.5)},
              ZeroOption::WithZero, FirstDirection::Pull),
         TimeMode::constantRate(1.3)},
        {"by period, one-sided",
         plan({stage(7, 3, 0.0), stage(9, 1)}, ZeroOption::WithoutZero, FirstDirection::Push, true),
         TimeMode::constantPeriod(2.2)},
    };
    for (const ScheduleCase &c : cases) {
        SCOPED_TRACE(c.name);
        const auto summary = protocol::summarizePlan(c.plan, c.mode);
        ASSERT_FALSE(summary.refusal);
        const auto rows = expandedRows(c.plan, c.mode);
        const auto schedule = protocol::stageSchedule(c.plan, c.mode, summary);
        ASSERT_EQ(schedule.size(), c.plan.stages.size());
        std::int64_t row = 0;
        std::int64_t cycles = 0;
        for (std::size_t index = 0; index < schedule.size(); ++index) {
            const auto &scheduled = schedule[index];
            const Stage &planned = c.plan.stages[index];
            cycles += planned.cycles;
            // Row 0 is the starting point and belongs to no stage. In the first case two cycles of
            // four rows fill rows 1 to 8, so the second stage starts at row 9.
            EXPECT_EQ(scheduled.firstRow, row + 1);
            // The count includes the stage itself: 2, 3 and 6 in the first case.
            EXPECT_EQ(scheduled.cyclesSoFar, cycles);
            // Stops the test before the loop below could index past the end of the table.
            ASSERT_LT(scheduled.lastRow, static_cast<std::int64_t>(rows.size()));
            const std::string peak = protocol::writeDecimals(planned.amplitude, summary.decimals);
            bool peakSeen = false;
            for (std::int64_t at = scheduled.firstRow; at <= scheduled.lastRow; ++at) {
                const double value = std::stod(rows[static_cast<std::size_t>(at)].second);
                // Fails if the range runs on into a later, larger stage. The larger of the two
                // peaks is the bound because a stage may be one-sided.
                EXPECT_LE(std::abs(value), std::max(planned.amplitude, planned.negative()));
                // Compared as text, in the decimals the table uses, so no tolerance is needed.
                peakSeen = peakSeen || rows[static_cast<std::size_t>(at)].second == peak;
            }
            EXPECT_TRUE(peakSeen) << "stage " << index + 1;
            // A stage starts at the time of the row before its first, where the previous stage
            // ended. This needs row to hold the old value still, so it is advanced only after both
            // times are compared.
            EXPECT_EQ(protocol::writeTime(c.mode, summary.timeDecimals, scheduled.start),
                      rows[static_cast<std::size_t>(row)].first);
            EXPECT_EQ(protocol::writeTime(c.mode, summary.timeDecimals, scheduled.end),
                      rows[static_cast<std::size_t>(scheduled.lastRow)].first);
            row = scheduled.lastRow;
        }
        // No rows may be left over after the last stage.
        EXPECT_EQ(row + 1, static_cast<std::int64_t>(rows.size()));
        EXPECT_EQ(row + 1, summary.rows);
    }
}

TEST(StageSchedule, RefusedPlanHasNone)
{
    // The hold of 1.0 is what gets this plan refused by point: the first case above has the same
    // stage without a hold and is accepted.
    const LoadingPlan refused = plan({stage(1, 2, {}, 1.0)}, ZeroOption::WithZero);
    const TimeMode byPoint = TimeMode::pointIndex();
    EXPECT_TRUE(protocol::stageSchedule(refused, byPoint, protocol::summarizePlan(refused, byPoint))
                    .empty());
}

} // namespace
