#include "expanded_rows.h"
#include "protocol/plan_messages.h"
#include "protocol/plan_presets.h"
#include "protocol/plan_summary.h"
#include "tests/support/plan_building.h"

#include <charconv>
#include <cstddef>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using protocol::LoadingPlan;
using protocol::PlanRefusal;
using protocol::ShortStep;
using protocol::Stage;
using protocol::TimeMode;

// A plan's stages with its time decimals; ZeroOption::WithZero unless told otherwise.
LoadingPlan planOf(std::vector<Stage> stages, std::optional<int> timeDecimals = std::nullopt,
                   protocol::ZeroOption zero = protocol::ZeroOption::WithZero)
{
    LoadingPlan plan(std::move(stages), zero);
    plan.timeDecimals = timeDecimals;
    return plan;
}

LoadingPlan aisc341(std::optional<int> timeDecimals)
{
    LoadingPlan plan = planOf({}, timeDecimals);
    const double storeyHeight[] = {1};
    EXPECT_FALSE(protocol::appendPreset(plan, *protocol::findPreset("aisc341"), storeyHeight));
    return plan;
}

// Pulling first without returns to zero, 1 then a one-sided 1: the second stage starts where
// the first ends, at +1.
LoadingPlan standingStill()
{
    LoadingPlan plan = planOf({{1, 1}, {1, 1}}, std::nullopt, protocol::ZeroOption::WithoutZero);
    plan.stages[1].negativeAmplitude = 0;
    plan.firstDirection = protocol::FirstDirection::Pull;
    return plan;
}

struct TimeDecimalsCase {
    const char *name;
    LoadingPlan plan;
    TimeMode mode;
    int decimals; // written with, or tried
    std::optional<PlanRefusal> refusal;
    std::size_t stage = 0; // refused, counted from 0
    ShortStep step = ShortStep::RateSegment;
};

TimeDecimalsCase accepted(const char *name, LoadingPlan plan, TimeMode mode, int decimals)
{
    return {name, std::move(plan), mode, decimals, std::nullopt, 0, ShortStep::RateSegment};
}

TimeDecimalsCase refused(const char *name, LoadingPlan plan, TimeMode mode, int decimals,
                         std::size_t stage, ShortStep step)
{
    return {name, std::move(plan), mode, decimals, PlanRefusal::TimesWrittenAlike, stage, step};
}

class TimeDecimals : public testing::TestWithParam<TimeDecimalsCase>
{
};

double secondsOf(const std::string &text)
{
    double seconds = -1;
    std::from_chars(text.data(), text.data() + text.size(), seconds);
    return seconds;
}

TEST_P(TimeDecimals, WriteEveryTimeLaterOrRefuseNamingTheStage)
{
    const TimeDecimalsCase &test = GetParam();
    const protocol::PlanSummary summary = protocol::summarizePlan(test.plan, test.mode);
    const std::vector<Row> rows = expandedRows(test.plan, test.mode);
    EXPECT_EQ(summary.refusal, test.refusal);
    EXPECT_EQ(summary.timeDecimals, test.decimals);
    if (test.refusal) {
        EXPECT_TRUE(rows.empty());
    }
    if (test.refusal == PlanRefusal::TimesWrittenAlike) {
        EXPECT_EQ(summary.refusedStage, test.stage);
        EXPECT_EQ(summary.shortStep, test.step);
        const std::string number = std::to_string(test.stage + 1);
        EXPECT_TRUE(protocol::planRefusalMessage(summary, protocol::kMaxPlanRows)
                        .starts_with("第" + number + "级："));
        EXPECT_TRUE(protocol::planRefusalMessage(summary, protocol::kMaxPlanRows,
                                                 protocol::Language::English)
                        .starts_with("stage " + number + ": "));
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::string &time = rows[row].first;
        const std::size_t point = time.find('.');
        EXPECT_EQ(point == std::string::npos ? 0 : time.size() - point - 1,
                  std::size_t(test.decimals))
            << time;
        if (row > 0) {
            EXPECT_GT(secondsOf(time), secondsOf(rows[row - 1].first)) << "row " << row;
        }
    }
}

// The seconds of each case's shortest step, worked out by hand: the first row says why its
// decimals are the fewest that hold it as at least one unit, or why none do.
INSTANTIATE_TEST_SUITE_P(
    Plans, TimeDecimals,
    testing::Values(
        // 0.00375 rad at 5 a second: 0.00075 s.
        accepted("Aisc341AtFiveASecondTakesFour", aisc341(std::nullopt), TimeMode::constantRate(5),
                 4),
        refused("Aisc341WithThreeIsRefusedAtItsFirstStage", aisc341(3), TimeMode::constantRate(5),
                3, 0, ShortStep::RateSegment),
        // 10 at 1 a second: 10 s.
        accepted("LongStepsKeepThree", planOf({{10, 2}, {20, 1}}), TimeMode::constantRate(1), 3),
        // 0.004 s a cycle of 4 segments: 0.001 s, exactly one unit.
        accepted("AStepOfExactlyOneUnitKeepsThree", planOf({{10, 2}, {20, 1}}, 3),
                 TimeMode::constantPeriod(0.004), 3),
        // 0.0005 at 1 a second in the second stage: 0.0005 s.
        accepted("ASmallSecondStageTakesFour", planOf({{10, 1}, {0.0005, 1}}),
                 TimeMode::constantRate(1), 4),
        refused("ASmallSecondStageIsRefusedWithThree", planOf({{10, 1}, {0.0005, 1}}, 3),
                TimeMode::constantRate(1), 3, 1, ShortStep::RateSegment),
        // 4 s a cycle of 4 segments: 1 s.
        accepted("WholeSecondsWithNoDecimals", planOf({{10, 2}}, 0), TimeMode::constantPeriod(4),
                 0),
        // A hold of 0.0004 s, segments of 10 s.
        accepted("AShortHoldTakesFour", planOf({{10, 1}, stage(10, 1, {}, 0.0004)}),
                 TimeMode::constantRate(1), 4),
        refused("AShortHoldIsRefusedWithThree", planOf({{10, 1}, stage(10, 1, {}, 0.0004)}, 3),
                TimeMode::constantRate(1), 3, 1, ShortStep::Hold),
        // Each segment travels 1 at 1e308 a second: about 1e-308 s, below even 9 decimals.
        refused("AHugeRateIsRefused", planOf({{1, 1}}), TimeMode::constantRate(1e308), 9, 0,
                ShortStep::RateSegment),
        // 1e-9 s a cycle of 4 segments: 0.25 ns.
        refused("ATinyPeriodIsRefused", planOf({{1, 1}}), TimeMode::constantPeriod(1e-9), 9, 0,
                ShortStep::PeriodSegment),
        refused("ASegmentThatStandsStillTakesNoTimeAtARate", standingStill(),
                TimeMode::constantRate(1), 9, 1, ShortStep::NoTravel),
        // By a period it takes 1 s like every other segment.
        accepted("ASegmentThatStandsStillTakesItsShareOfAPeriod", standingStill(),
                 TimeMode::constantPeriod(2), 3),
        // 400 of travel at 1e-10 a second: 4e12 s, 16 digits with thousandths.
        TimeDecimalsCase{"ALastTimeTooLongForItsDecimals", planOf({{100, 1}}),
                         TimeMode::constantRate(1e-10), 3, PlanRefusal::TimeTooLongForDecimals, 0,
                         ShortStep::RateSegment}),
    [](const testing::TestParamInfo<TimeDecimalsCase> &param) {
        return std::string(param.param.name);
    });

// Stage times of 0.1 s, which binary does not hold: a plain running sum of a hundred thousand of
// them ends 1.9e-8 s off the exact 10,000 s, which nine decimals show.
TEST(TimeDecimals, StageTimesSumToTheExactDecimalTotal)
{
    LoadingPlan plan = planOf(std::vector<Stage>(100'000, Stage(1, 1)), 9);
    const TimeMode mode = TimeMode::constantPeriod(0.1);
    const protocol::PlanSummary summary = protocol::summarizePlan(plan, mode);
    ASSERT_FALSE(summary.refusal);
    EXPECT_EQ(summary.durationSeconds, 10'000.0);
    EXPECT_EQ(expandedRows(plan, mode).back().first, "10000.000000000");
}

} // namespace
