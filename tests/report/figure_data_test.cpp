/*
 * Checks the points and level labels that figures are built from, both from a loading plan and
 * from a source of rows. Small plans have their cycle counts and amplitudes written out by hand,
 * while a mixed plan is compared with the rows that PlanRows yields for it. The remaining tests
 * cover where a stage's label sits, when labels are dropped, and what happens when a series has
 * fewer amplitudes than times.
 */
#include "protocol/ladder_rows.h"
#include "protocol/plan_rows.h"
#include "protocol/plan_summary.h"
#include "protocol/series_rows.h"
#include "report/figure_data.h"
#include "tests/support/plan_building.h"

#include <charconv>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using protocol::FirstDirection;
using protocol::LoadingPlan;
using protocol::Stage;
using protocol::TimeMode;
using protocol::ZeroOption;
using report::FigureAxis;

// The expected x and y are compared exactly, without a tolerance. That works because the cycle
// counts are multiples of a quarter and the amplitudes whole numbers, which a float holds exactly.
struct PlanCase {
    const char *name;
    LoadingPlan plan;
    TimeMode mode;
    std::vector<float> x;
    std::vector<float> y;
};

std::vector<PlanCase> planCases()
{
    std::vector<PlanCase> cases;
    // With returns to zero a two-sided cycle has four segments, 0 to 10 to 0 to -10 to 0, so each
    // row adds 0.25.
    cases.push_back({"quarters with returns to zero",
                     plan({stage(10, 2)}, ZeroOption::WithZero),
                     TimeMode::pointIndex(),
                     {0, 0.25f, 0.5f, 0.75f, 1, 1.25f, 1.5f, 1.75f, 2},
                     {0, 10, 0, -10, 0, 10, 0, -10, 0}});
    // Without returns to zero a cycle is only its two peaks, so each row adds 0.5, including the
    // first one from zero.
    cases.push_back({"halves without",
                     plan({stage(10, 1), stage(20, 1)}, ZeroOption::WithoutZero),
                     TimeMode::pointIndex(),
                     {0, 0.5f, 1, 1.5f, 2},
                     {0, 10, -10, 20, -20}});
    // A negative amplitude of 0 leaves one push and its return. Those two segments make up the
    // whole cycle, so each adds 0.5 rather than 0.25.
    cases.push_back({"a one-sided cycle is one cycle",
                     plan({stage(10, 2, 0.0)}, ZeroOption::WithZero),
                     TimeMode::pointIndex(),
                     {0, 0.5f, 1, 1.5f, 2},
                     {0, 10, 0, 10, 0}});
    // The hold writes each peak a second time at the same amplitude. The repeated row keeps the x
    // of the first, 0.25 and then 0.75, so the cycle still ends at 1.
    cases.push_back({"a held peak adds no cycle",
                     plan({stage(10, 1, {}, 2.0)}, ZeroOption::WithZero),
                     TimeMode::constantRate(10),
                     {0, 0.25f, 0.25f, 0.5f, 0.75f, 0.75f, 1},
                     {0, 10, 10, 0, -10, -10, 0}});
    // The plan ends at its negative peak after one full cycle. The closing row back to zero covers
    // half the travel between peaks, so it adds 0.25 and not 0.5.
    cases.push_back({"the last return to zero is half a segment",
                     plan({stage(10, 1)}, ZeroOption::WithoutZero, FirstDirection::Push, true),
                     TimeMode::pointIndex(),
                     {0, 0.5f, 1, 1.25f},
                     {0, 10, -10, 0}});
    return cases;
}

TEST(FigureOfPlan, EachPointIsTheCyclesCompletedWhenItIsReached)
{
    for (const PlanCase &c : planCases()) {
        const report::ReportFigureData data =
            report::figureOfPlan(c.plan, c.mode, FigureAxis::Cycle);
        EXPECT_EQ(data.x, c.x) << c.name;
        EXPECT_EQ(data.y, c.y) << c.name;
    }
}

TEST(FigureOfPlan, EachStageIsLabelledAtItsFirstPeak)
{
    // Pulling first makes each stage's first peak negative, hence the minus signs in the labels.
    // The second stage starts after two cycles and peaks a quarter of a cycle later, at 2.25.
    LoadingPlan pulled =
        plan({stage(1.5, 2), stage(3, 1)}, ZeroOption::WithZero, FirstDirection::Pull);
    pulled.unit = "mm";
    const report::ReportFigureData data =
        report::figureOfPlan(pulled, TimeMode::pointIndex(), FigureAxis::Cycle);
    // Stops the test here if a label is missing, since the lines below index both.
    ASSERT_EQ(data.levels.size(), 2u);
    EXPECT_EQ(data.levels[0].text, "-1.50");
    EXPECT_EQ(data.levels[0].x, 0.25);
    EXPECT_EQ(data.levels[0].y, -1.5);
    EXPECT_EQ(data.levels[1].text, "-3.00");
    EXPECT_EQ(data.levels[1].x, 2.25);
    EXPECT_EQ(data.unit, "mm");
}

TEST(FigureOfPlan, MoreThanTwentyStagesAreLeftUnlabelled)
{
    // Both sides of the limit: 20 stages give 20 labels, while 21 give none at all rather than the
    // first 20.
    for (const std::size_t stages : {std::size_t{20}, std::size_t{21}}) {
        std::vector<Stage> list;
        for (std::size_t i = 1; i <= stages; ++i) {
            list.push_back(stage(double(i), 1));
        }
        const report::ReportFigureData data = report::figureOfPlan(
            plan(list, ZeroOption::WithZero), TimeMode::pointIndex(), FigureAxis::Cycle);
        EXPECT_EQ(data.levels.size(), stages <= 20 ? stages : 0u) << stages;
    }
}

// Every kind of row together, against the rows themselves: one point per row, at the amplitude
// and time each row reads as.
TEST(FigureOfPlan, FollowsTheRowsOfAMixedPlan)
{
    // Combines held peaks, a one-sided stage and a stage with unequal sides, pulled first, without
    // returns to zero but with a last one at the end.
    const LoadingPlan mixed = plan({stage(2.5, 3, {}, 1.5), stage(4, 2, 0.0), stage(6, 2, 3.0)},
                                   ZeroOption::WithoutZero, FirstDirection::Pull, true);
    const TimeMode mode = TimeMode::constantPeriod(4);

    const report::ReportFigureData data = report::figureOfPlan(mixed, mode, FigureAxis::Time);
    EXPECT_TRUE(data.timeInSeconds);
    protocol::PlanRows rows(mixed, mode);
    protocol::TableRow row;
    std::size_t index = 0;
    // Parses as double and then narrows to float, the type the figure's points are compared in, so
    // the comparisons below can be exact.
    const auto read = [](const std::string &text) {
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return float(value);
    };
    for (; rows.next(row); ++index) {
        // Ends the test before reading past the points if the figure has fewer of them than the
        // plan has rows.
        ASSERT_LT(index, data.x.size());
        EXPECT_EQ(data.x[index], read(row.time)) << index;
        EXPECT_EQ(data.y[index], read(row.amplitude)) << index;
    }
    // The loop only catches too few points; this catches a figure with points left over after the
    // last row.
    EXPECT_EQ(index, data.x.size());
    EXPECT_EQ(std::int64_t(index), protocol::summarizePlan(mixed, mode).rows);
}

TEST(FigureOfRows, CountsCyclesFromTheRowsAndStopsAtTheFirstMissingAmplitude)
{
    // The ladder gives one cycle at 10 and one at 20. No plan is passed to figureOfRows, so the
    // cycles and the levels have to come out of the rows themselves: the second level peaks a
    // quarter past cycle 1, at 1.25.
    protocol::LadderRows ladder({1, 10, 20, ZeroOption::WithZero}, protocol::kMaxPlanRows);
    const report::ReportFigureData data = report::figureOfRows(ladder, FigureAxis::Cycle);
    EXPECT_EQ(data.x, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1, 1.25f, 1.5f, 1.75f, 2}));
    EXPECT_EQ(data.y, (std::vector<float>{0, 10, 0, -10, 0, 20, 0, -20, 0}));
    ASSERT_EQ(data.levels.size(), 2u);
    EXPECT_EQ(data.levels[1].text, "20.00");
    EXPECT_EQ(data.levels[1].x, 1.25);

    // Four times but three amplitudes: the point at time 3 has nothing to plot, so the figure ends
    // at 2. These times are not marked as seconds, unlike those of the constant-period plan above.
    const std::vector<std::string> times{"0", "1", "2", "3"};
    const std::vector<std::string> amplitudes{"0.00", "5.00", "-5.00"};
    protocol::SeriesRows series(times, amplitudes);
    const report::ReportFigureData shorter = report::figureOfRows(series, FigureAxis::Time);
    EXPECT_EQ(shorter.x, (std::vector<float>{0, 1, 2}));
    EXPECT_FALSE(shorter.timeInSeconds);
}

} // namespace
