/*
 * Checks that the figures summarizePlan works out for a plan agree with the rows the plan really
 * expands to, and that a plan it refuses expands to nothing. Random plans tie row count, cycles,
 * peak and duration to the output of expandedRows. Fixed plans then pin the row limits at their
 * edges, and a table of bad plans pins which refusal is reported, including which one wins when a
 * plan breaks two rules at once. The tests share only constants and small builders, so they can
 * run in any order.
 */
#include "expanded_rows.h"
#include "protocol/loading_protocol.h"
#include "protocol/plan_summary.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace {

using protocol::kMaxPlanRows;
using protocol::LoadingPlan;
using protocol::PlanRefusal;
using protocol::StageFault;
using protocol::summarizePlan;
using protocol::TimeMode;
using protocol::ZeroOption;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(PlanSummary, FiguresMatchTheExpansion)
{
    // A fixed seed repeats the same plans on each run with the same standard library, so the trial
    // number in a failure message is enough to find the plan again.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> stageCount(0, 12);
    std::uniform_int_distribution<int> hundredths(1, 20'000);
    std::uniform_int_distribution<std::int64_t> cycles(1, 5);
    const TimeMode modes[] = {TimeMode::pointIndex(), TimeMode::constantRate(0.37),
                              TimeMode::constantPeriod(1.3)};
    // Trial modulo 2 picks the zero option and modulo 3 the time mode, so the six pairings come
    // round in turn, 50 times each in 300 trials.
    for (int trial = 0; trial < 300; ++trial) {
        LoadingPlan plan;
        plan.zeroOption = trial % 2 == 0 ? ZeroOption::WithZero : ZeroOption::WithoutZero;
        double peak = 0;
        std::int64_t totalCycles = 0;
        // The count is drawn once, before the first pass. A draw of 0 leaves the plan without
        // stages: the peak and cycle total stay 0, and the one row is the start row.
        for (int s = stageCount(random); s > 0; --s) {
            // Odd thousandths as well, which the table rounds.
            const double amplitude = hundredths(random) / 100.0 + (s % 3 == 0 ? 0.005 : 0);
            plan.stages.push_back({amplitude, cycles(random)});
            // The peak is kept as given, not as the table rounds it: 1.235 must come back from the
            // summary as 1.235, whatever decimals the rows show. The later comparison is therefore
            // exact.
            peak = std::max(peak, amplitude);
            totalCycles += plan.stages.back().cycles;
        }
        const TimeMode &mode = modes[trial % 3];
        const auto summary = summarizePlan(plan, mode);
        const auto rows = expandedRows(plan, mode);
        ASSERT_FALSE(summary.refusal);
        // Even a plan without stages has its start row. This has to stop the test on failure,
        // because rows.back() below needs a row.
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(summary.rows, std::int64_t(rows.size())) << trial;
        EXPECT_EQ(summary.cycles, totalCycles) << trial;
        EXPECT_EQ(summary.peakAmplitude, peak) << trial;
        if (mode.base == TimeMode::Base::PointIndex) {
            // Point indexes carry no seconds, so the duration must be absent here, which is
            // different from a duration of 0.
            EXPECT_FALSE(summary.durationSeconds);
        } else {
            ASSERT_TRUE(summary.durationSeconds);
            // The duration is compared as text, written with the summary's own number of decimals,
            // because the rows hold times only as written. The last row's time is the plan's whole
            // duration.
            EXPECT_EQ(protocol::writeTime(mode, summary.timeDecimals, *summary.durationSeconds),
                      rows.back().first)
                << trial;
        }
    }
}

TEST(PlanSummary, NoStagesIsTheStartRowAlone)
{
    const auto summary = summarizePlan({}, TimeMode::constantPeriod(2));
    EXPECT_FALSE(summary.refusal);
    EXPECT_EQ(summary.rows, 1);
    EXPECT_EQ(summary.cycles, 0);
    EXPECT_EQ(summary.peakAmplitude, 0);
    // The duration must be present and equal to 0: an empty optional would compare unequal to 0.0.
    EXPECT_EQ(summary.durationSeconds, 0.0);
}

TEST(PlanSummary, RowLimitIsTheLastAcceptedCount)
{
    // Rows are always odd: 1 + 2 x 49,999,999 is the largest count within 100,000,000.
    const LoadingPlan largest{{{1, 49'999'999}}, ZeroOption::WithoutZero};
    const auto accepted = summarizePlan(largest, TimeMode::constantRate(1));
    EXPECT_FALSE(accepted.refusal);
    EXPECT_EQ(accepted.rows, 99'999'999);
    // From 0 to 1, then 99,999,997 segments of 2, at 1 per second.
    EXPECT_EQ(accepted.durationSeconds, 199'999'995.0);

    const LoadingPlan over{{{1, 50'000'000}}, ZeroOption::WithoutZero};
    const auto refused = summarizePlan(over, TimeMode::pointIndex());
    EXPECT_EQ(refused.refusal, PlanRefusal::TooManyRows);
    // A refusal for too many rows still reports the true count, 1 + 2 x 50,000,000.
    EXPECT_EQ(refused.rows, 100'000'001);
}

TEST(PlanSummary, WindowAsksWithItsOwnLimitAndStillGetsTheFigures)
{
    const int windowRows = protocol::kMaxProtocolRows;
    // Without zero a cycle is two rows, so this is 1 + 2 x 16,383 = 32,767 rows, which the
    // window's limit accepts.
    const LoadingPlan fits{{{1, 16'383}}, ZeroOption::WithoutZero};
    EXPECT_FALSE(summarizePlan(fits, TimeMode::pointIndex(), windowRows).refusal);

    const LoadingPlan over{{{2, 16'383}, {3, 1}}, ZeroOption::WithoutZero};
    const auto summary = summarizePlan(over, TimeMode::constantPeriod(1), windowRows);
    EXPECT_EQ(summary.refusal, PlanRefusal::TooManyRows);
    EXPECT_EQ(summary.rows, 32'769);
    EXPECT_EQ(summary.cycles, 16'384);
    EXPECT_EQ(summary.peakAmplitude, 3);
    // 16,383 + 1 cycles with a period of 1 s. The refusal leaves cycles, peak and duration filled
    // in as well as the rows.
    EXPECT_EQ(summary.durationSeconds, 16'384.0);
    // The same plan passes when no limit is given, so it was the window's limit alone that refused
    // it.
    EXPECT_FALSE(summarizePlan(over, TimeMode::pointIndex()).refusal);

    // A limit above the plan's own counts as the plan's own.
    const LoadingPlan huge{{{1, 60'000'000}}, ZeroOption::WithoutZero};
    EXPECT_EQ(summarizePlan(huge, TimeMode::pointIndex(), std::int64_t(1) << 40).refusal,
              PlanRefusal::TooManyRows);
}

struct Refusal {
    const char *name;
    LoadingPlan plan;
    TimeMode mode;
    PlanRefusal reason;
    // Left out for refusals that aren't about a stage; the test then expects the summary to name
    // no stage fault either.
    std::optional<StageFault> fault = std::nullopt; // for a stage that breaks a rule
};

class PlanRefusals : public testing::TestWithParam<Refusal>
{
};

TEST_P(PlanRefusals, AreFoundWithoutExpanding)
{
    const Refusal &r = GetParam();
    const auto summary = summarizePlan(r.plan, r.mode);
    EXPECT_EQ(summary.refusal, r.reason);
    EXPECT_EQ(summary.stageFault, r.fault);
    // The expansion has to agree with the summary: a refused plan gives no rows at all, not even
    // the start row.
    EXPECT_TRUE(expandedRows(r.plan, r.mode).empty());
}

LoadingPlan oneStage(double amplitude, std::int64_t cycles)
{
    // A valid stage comes first, so the bad one is found only if the stages after the first are
    // checked too.
    return {{{1, 1}, {amplitude, cycles}}, ZeroOption::WithZero};
}

// Two entries break two rules to fix the order of the checks: stages come before the row count,
// and the row count before the time mode. NaN counts as not positive, while infinity is positive
// and so is too large. The last two have valid inputs whose times overflow a double, whose largest
// value is about 1.8e308: moving 1e8 at 1e-310 per second takes about 1e318 s, and two cycles of
// 1e308 s take 2e308 s.
INSTANTIATE_TEST_SUITE_P(
    Plans, PlanRefusals,
    testing::Values(Refusal{"UnrecognisedZeroOption",
                            {{}, ZeroOption::Unrecognised},
                            TimeMode::pointIndex(),
                            PlanRefusal::UnrecognisedZeroOption},
                    Refusal{"ZeroAmplitude", oneStage(0, 1), TimeMode::pointIndex(),
                            PlanRefusal::StageBreaksARule, StageFault::AmplitudeNotPositive},
                    Refusal{"NegativeAmplitude", oneStage(-1, 1), TimeMode::pointIndex(),
                            PlanRefusal::StageBreaksARule, StageFault::AmplitudeNotPositive},
                    Refusal{"NaNAmplitude", oneStage(kNaN, 1), TimeMode::pointIndex(),
                            PlanRefusal::StageBreaksARule, StageFault::AmplitudeNotPositive},
                    Refusal{"InfiniteAmplitude", oneStage(kInfinity, 1), TimeMode::pointIndex(),
                            PlanRefusal::StageBreaksARule, StageFault::AmplitudeTooLarge},
                    Refusal{"AmplitudeOverTheLargest", oneStage(std::nextafter(1e8, 2e8), 1),
                            TimeMode::pointIndex(), PlanRefusal::StageBreaksARule,
                            StageFault::AmplitudeTooLarge},
                    Refusal{"NoCycles", oneStage(1, 0), TimeMode::pointIndex(),
                            PlanRefusal::StageBreaksARule, StageFault::CyclesOutOfRange},
                    Refusal{"NegativeCycles", oneStage(1, -1), TimeMode::pointIndex(),
                            PlanRefusal::StageBreaksARule, StageFault::CyclesOutOfRange},
                    Refusal{"CyclesBeyondAnyPlan", oneStage(1, kMaxPlanRows + 1),
                            TimeMode::constantRate(1), PlanRefusal::StageBreaksARule,
                            StageFault::CyclesOutOfRange},
                    Refusal{"EndlessCycles", oneStage(1, std::numeric_limits<std::int64_t>::max()),
                            TimeMode::constantRate(1), PlanRefusal::StageBreaksARule,
                            StageFault::CyclesOutOfRange},
                    Refusal{"StageBeforeRows",
                            {{{1, 50'000'000}, {1, 0}}, ZeroOption::WithZero},
                            TimeMode::pointIndex(),
                            PlanRefusal::StageBreaksARule,
                            StageFault::CyclesOutOfRange},
                    Refusal{"RowsBeforeTimeMode", oneStage(1, 50'000'000),
                            TimeMode::constantRate(-1), PlanRefusal::TooManyRows},
                    Refusal{"ZeroRate", oneStage(1, 1), TimeMode::constantRate(0),
                            PlanRefusal::InvalidTimeMode},
                    Refusal{"NaNRate", oneStage(1, 1), TimeMode::constantRate(kNaN),
                            PlanRefusal::InvalidTimeMode},
                    Refusal{"InfinitePeriod", oneStage(1, 1), TimeMode::constantPeriod(kInfinity),
                            PlanRefusal::InvalidTimeMode},
                    Refusal{"NegativePeriod", oneStage(1, 1), TimeMode::constantPeriod(-2),
                            PlanRefusal::InvalidTimeMode},
                    Refusal{"TinyRateOverflowsTime", oneStage(1e8, 1),
                            TimeMode::constantRate(1e-310), PlanRefusal::TimeNotFinite},
                    Refusal{"HugePeriodOverflowsTime", oneStage(1, 1),
                            TimeMode::constantPeriod(1e308), PlanRefusal::TimeNotFinite}),
    [](const testing::TestParamInfo<Refusal> &param) { return std::string(param.param.name); });

} // namespace
