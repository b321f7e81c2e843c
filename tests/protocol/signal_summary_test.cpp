/*
 * Checks how a loading plan is turned into a command signal: split into equal steps, held to a
 * speed limit, or stretched so that each segment takes a whole number of samples. Small builders
 * make plans and options, and each case goes through summarizeSignal first. Where the rows matter
 * too, the same plan, mode and options go on to signalRows together with that summary, and the row
 * count it announced is compared with the rows read. Expected values sit close to rounding
 * boundaries, so they tell exact decimal arithmetic from binary floating point.
 */
#include "protocol/signal_messages.h"
#include "protocol/signal_rows.h"
#include "protocol/signal_summary.h"
#include "tests/support/plan_building.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using protocol::LoadingPlan;
using protocol::SignalOptions;
using protocol::SignalShape;
using protocol::Stage;
using protocol::TimeMode;
using protocol::ZeroOption;

using Row = std::pair<std::string, std::string>;

// The 0.0 is the negative peak, so the single cycle goes 0, amplitude, 0: two segments where a
// two-sided cycle has four.
Stage oneSided(double amplitude, std::optional<double> hold = std::nullopt)
{
    return stage(amplitude, 1, 0.0, hold);
}

// The decimals are fixed, at two unless a case says otherwise, because the expected rows are
// compared as text: 0.3 has to read "0.30".
LoadingPlan planOf(std::vector<Stage> stages, std::optional<int> decimals = 2)
{
    LoadingPlan plan(std::move(stages), ZeroOption::WithZero);
    plan.decimals = decimals;
    return plan;
}

// The step is passed as text so that "0.3" stands for exactly three tenths and not for the nearest
// double. The cases below depend on that difference.
SignalOptions stepsOf(const char *maxStep)
{
    SignalOptions options;
    options.maxStep = protocol::exactDecimalOf(maxStep);
    return options;
}

// The plan is taken by value because the row source is given it by move. The summary must
// therefore be made first, while the plan is still whole.
std::vector<Row> rowsOf(LoadingPlan plan, const TimeMode &mode, const SignalOptions &options)
{
    const protocol::SignalSummary summary = protocol::summarizeSignal(plan, mode, options);
    const auto rows = protocol::signalRows(std::move(plan), mode, options, summary);
    std::vector<Row> collected;
    protocol::TableRow row;
    while (rows->next(row)) {
        collected.emplace_back(row.time, row.amplitude);
    }
    // Ties the announced count to the rows really read, so every case that uses this helper also
    // tests the summary's count.
    EXPECT_EQ(static_cast<std::int64_t>(collected.size()), summary.rows);
    return collected;
}

struct Stepped {
    const char *name;
    LoadingPlan plan;
    TimeMode mode;
    const char *maxStep;
    std::vector<Row> rows;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of a dump
// of the struct's bytes.
void PrintTo(const Stepped &stepped, std::ostream *out)
{
    *out << stepped.name;
}

class EqualSteps : public testing::TestWithParam<Stepped>
{
};

TEST_P(EqualSteps, AreTheFewestNoLargerThanTheStep)
{
    // A segment gets its length divided by the largest step, rounded up, and is then split evenly.
    // A segment of 1 with a step of 0.3 gives 3.33, so four steps of 0.25, not three of 0.3 and a
    // shorter one.
    EXPECT_EQ(rowsOf(GetParam().plan, GetParam().mode, stepsOf(GetParam().maxStep)),
              GetParam().rows);
}

// The timed cases show that only moving segments are split. At a rate of 1 the rise to 1 takes 1 s
// in two steps, the hold of 2 s from 1.000 to 3.000 adds a single row, and the fall takes another
// 1 s. With a period of 4 s each of the two segments lasts 2 s, and a step of 5 leaves it as one
// step.
INSTANTIATE_TEST_SUITE_P(Plans, EqualSteps,
                         testing::Values(
                             // 0.9 / 0.3 is 3.0000000000000004 in binary: four steps.
                             Stepped{"ExactlyThreeThirds",
                                     planOf({{0.9, 1}}),
                                     TimeMode::pointIndex(),
                                     "0.3",
                                     {{"0", "0.00"},
                                      {"1", "0.30"},
                                      {"2", "0.60"},
                                      {"3", "0.90"},
                                      {"4", "0.60"},
                                      {"5", "0.30"},
                                      {"6", "0.00"},
                                      {"7", "-0.30"},
                                      {"8", "-0.60"},
                                      {"9", "-0.90"},
                                      {"10", "-0.60"},
                                      {"11", "-0.30"},
                                      {"12", "0.00"}}},
                             // Four steps of 0.25, written with one decimal, halves away from zero.
                             Stepped{"EqualInExactArithmeticOnly",
                                     planOf({oneSided(1)}, 1),
                                     TimeMode::pointIndex(),
                                     "0.3",
                                     {{"0", "0.0"},
                                      {"1", "0.3"},
                                      {"2", "0.5"},
                                      {"3", "0.8"},
                                      {"4", "1.0"},
                                      {"5", "0.8"},
                                      {"6", "0.5"},
                                      {"7", "0.3"},
                                      {"8", "0.0"}}},
                             Stepped{"TimedAtARateWithTheHoldKept",
                                     planOf({oneSided(1, 2)}),
                                     TimeMode::constantRate(1),
                                     "0.5",
                                     {{"0.000", "0.00"},
                                      {"0.500", "0.50"},
                                      {"1.000", "1.00"},
                                      {"3.000", "1.00"},
                                      {"3.500", "0.50"},
                                      {"4.000", "0.00"}}},
                             Stepped{"AStepLargerThanTheSegment",
                                     planOf({oneSided(1)}),
                                     TimeMode::constantPeriod(4),
                                     "5",
                                     {{"0.000", "0.00"}, {"2.000", "1.00"}, {"4.000", "0.00"}}}));

struct SpeedLimit {
    const char *name;
    LoadingPlan plan;
    TimeMode mode;
    SignalOptions options;
    // Counted from zero, unlike the stage number in the message.
    std::optional<std::size_t> tooFastStage; // none when the command keeps to the limit
};

void PrintTo(const SpeedLimit &limit, std::ostream *out)
{
    *out << limit.name;
}

// Without an interval sampleInterval stays unset, so the signal keeps the plan's own segment
// times. The limit is text for the same reason as the step: a speed exactly at it must pass.
SignalOptions limited(const char *maxSpeed, SignalShape shape = SignalShape::Triangle,
                      const char *interval = nullptr)
{
    SignalOptions options;
    options.shape = shape;
    options.maxSpeed = protocol::exactDecimalOf(maxSpeed);
    if (interval != nullptr) {
        options.sampleInterval = protocol::exactDecimalOf(interval);
    }
    return options;
}

class SpeedLimits : public testing::TestWithParam<SpeedLimit>
{
};

TEST_P(SpeedLimits, RefuseTheFirstStageAboveThem)
{
    const SpeedLimit &limit = GetParam();
    const protocol::SignalSummary summary =
        protocol::summarizeSignal(limit.plan, limit.mode, limit.options);
    // The plan itself has to be accepted, otherwise a refusal below would say nothing about speed.
    ASSERT_FALSE(summary.plan.refusal);
    if (!limit.tooFastStage) {
        EXPECT_FALSE(summary.refusal);
        return;
    }
    ASSERT_EQ(summary.refusal, protocol::SignalRefusal::TooFast);
    EXPECT_EQ(summary.tooFastStage, *limit.tooFastStage);
    // The message numbers stages from one, so index 1 must appear as "第2级".
    const std::string named = "第" + std::to_string(*limit.tooFastStage + 1) + "级";
    EXPECT_NE(protocol::signalRefusalMessage(summary, protocol::kMaxPlanRows).find(named),
              std::string::npos);
}

// A speed equal to the limit is accepted and the first stage above it is reported. A stage's own
// rate replaces the mode's: 3 exceeds 2.5 although the others run at 2. By period, 4 s gives four
// segments of 1 s, so amplitudes 1 and 3 move at 1 and 3 against a limit of 2. Sampling lowers the
// speed to 1/1.2 = 0.833, which lies between the limits 0.84 and 0.83, and the sine's peak,
// 1.5708, lies between 1.57 and 1.571.
INSTANTIATE_TEST_SUITE_P(
    Plans, SpeedLimits,
    testing::Values(SpeedLimit{"TheRateItself", planOf({{1, 1}, {2, 1}}), TimeMode::constantRate(2),
                               limited("2"), std::nullopt},
                    SpeedLimit{"AStageOwnRate", planOf({{1, 1}, stage(2, 1, {}, {}, 3.0), {3, 1}}),
                               TimeMode::constantRate(2), limited("2.5"), 1},
                    // 1.05 / (0.3 / 4) is 14.000000000000002 in binary.
                    SpeedLimit{"ExactlyAtTheLimitByPeriod", planOf({{1.05, 1}}),
                               TimeMode::constantPeriod(0.3), limited("14"), std::nullopt},
                    SpeedLimit{"ALargerStageByPeriod", planOf({{1, 1}, {3, 1}}),
                               TimeMode::constantPeriod(4), limited("2"), 1},
                    // 1 at a rate of 1 takes 4 samples of 0.3 s: 1/1.2 a second.
                    SpeedLimit{"SlowedBySampling", planOf({oneSided(1)}), TimeMode::constantRate(1),
                               limited("0.84", SignalShape::Triangle, "0.3"), std::nullopt},
                    SpeedLimit{"AboveItStillSampled", planOf({oneSided(1)}),
                               TimeMode::constantRate(1),
                               limited("0.83", SignalShape::Triangle, "0.3"), 0},
                    // The sine's quarter waves peak at π/2 times the rate.
                    SpeedLimit{"TheSinePeakAboveTheRate", planOf({{1, 1}}),
                               TimeMode::constantRate(1), limited("1.57", SignalShape::Sine), 0},
                    SpeedLimit{"TheSinePeakWithin", planOf({{1, 1}}), TimeMode::constantRate(1),
                               limited("1.571", SignalShape::Sine), std::nullopt}));

TEST(SignalSummary, CountsTheRowsOfASampledPlanBeyondTheLimit)
{
    // 4000 s a cycle at 100 samples a second, 1000 cycles.
    const protocol::SignalSummary summary =
        protocol::summarizeSignal(planOf({{1000, 1000}}), TimeMode::constantRate(1),
                                  limited("1000", SignalShape::Triangle, "0.01"));
    // The speed limit of 1000 is far above the rate of 1, so the number of rows is the only ground
    // for refusal.
    EXPECT_EQ(summary.refusal, protocol::SignalRefusal::TooManyRows);
    // 400,000 samples a cycle times 1000 cycles, plus the row at time zero. The count stays exact
    // even though the signal is refused.
    EXPECT_EQ(summary.rows, 400'000'001);
    EXPECT_NE(protocol::signalRefusalMessage(summary, protocol::kMaxPlanRows).find("400000001"),
              std::string::npos);
}

TEST(SignalSummary, SamplingTakesThePlaceOfTheTimeDecimals)
{
    // Segments of 10^-10 s, which no time decimals write apart, each take one sample.
    const LoadingPlan plan = planOf({oneSided(0.01)});
    const TimeMode mode = TimeMode::constantRate(1e8);
    // The same plan without sampling is refused, which shows that the acceptance below comes from
    // the interval alone.
    EXPECT_EQ(protocol::summarizePlan(plan, mode).refusal,
              protocol::PlanRefusal::TimesWrittenAlike);
    // Stretched from 10^-10 s to one sample of 0.001 s, each segment moves at 0.01 / 0.001 = 10,
    // far below this limit.
    const SignalOptions options = limited("1e9", SignalShape::Triangle, "0.001");
    const protocol::SignalSummary summary = protocol::summarizeSignal(plan, mode, options);
    EXPECT_FALSE(summary.refused());
    EXPECT_EQ(rowsOf(plan, mode, options),
              (std::vector<Row>{{"0.000", "0.00"}, {"0.001", "0.01"}, {"0.002", "0.00"}}));
}

TEST(SignalSummary, GivesTheSampledDurationAndPeaks)
{
    // Segments of 1 s at a rate of 1, sampled every 0.3 s: 4 samples, 1.2 s each.
    const protocol::SignalSummary summary = protocol::summarizeSignal(
        planOf({{1, 1}}), TimeMode::constantRate(1), limited("10", SignalShape::Sine, "0.3"));
    ASSERT_FALSE(summary.refused());
    // Four segments of four samples each, plus the starting row.
    EXPECT_EQ(summary.rows, 17);
    // 4 segments of 1.2 s make 4.8 s.
    EXPECT_EQ(summary.duration, "4.8");
    // The plan alone would last 4 s, so rounding its segments up to whole samples adds 0.8 s.
    EXPECT_DOUBLE_EQ(summary.lengthenedSeconds, 0.8);
    // The mean speed over a stretched segment is 1/1.2, and a quarter sine wave peaks at π/2 times
    // its mean.
    EXPECT_DOUBLE_EQ(*summary.peakSpeed, 1 / 1.2 * 3.14159265358979323846 / 2);
    // a (π / 2D)², with D = 1.2 s.
    EXPECT_DOUBLE_EQ(*summary.peakAcceleration,
                     3.14159265358979323846 * 3.14159265358979323846 / (4 * 1.2 * 1.2));
}

} // namespace
