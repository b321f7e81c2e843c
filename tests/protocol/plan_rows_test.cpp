#include "expanded_rows.h"
#include "one_at_a_time.h"
#include "protocol/plan_rows.h"
#include "protocol/plan_summary.h"
#include "protocol/table_writer.h"
#include "protocol/time_mode.h"
#include "tests/support/plan_building.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using protocol::LoadingPlan;
using protocol::PlanRows;
using protocol::TimeMode;
using protocol::ZeroOption;

// Each stage is an amplitude and a number of cycles. With returns to zero a cycle takes four rows,
// so these three cycles give 1 + 4 x 3 = 13 rows; without them it takes two, giving 7.
const LoadingPlan kTwoStagesWithZero{{{1.5, 1}, {2.25, 2}}, ZeroOption::WithZero};
const LoadingPlan kTwoStagesWithoutZero{{{1.5, 1}, {2.25, 2}}, ZeroOption::WithoutZero};
// Takes the plan by value and returns the changed copy, so that a constant can be given its
// decimals in its initializer.
LoadingPlan withDecimals(LoadingPlan plan, int decimals)
{
    plan.decimals = decimals;
    return plan;
}

// 0.125 is exact in binary, so at two decimals it is a true tie. The expected 0.13 rounds it away
// from zero; rounding to the even digit would give 0.12.
const LoadingPlan kOddThousandths = withDecimals({{{0.125, 1}}, ZeroOption::WithZero}, 2);
const LoadingPlan kTensWithZero{{{10, 1}, {20, 1}}, ZeroOption::WithZero};
const LoadingPlan kNoCycles{{{1, 0}}, ZeroOption::WithZero};
const LoadingPlan kUnrecognisedOption{{{1, 1}}, ZeroOption::Unrecognised};
const LoadingPlan kNoStagesWithZero{{}, ZeroOption::WithZero};
const LoadingPlan kNoStagesWithoutZero{{}, ZeroOption::WithoutZero};

struct Expansion {
    const char *name;
    LoadingPlan plan;
    TimeMode mode;
    std::vector<Row> rows;
};

class PlanExpansions : public testing::TestWithParam<Expansion>
{
};

TEST_P(PlanExpansions, GiveEveryRow)
{
    EXPECT_EQ(expandedRows(GetParam().plan, GetParam().mode), GetParam().rows);
}

// Times are whole numbers for the point index and have three decimals in seconds. A constant
// period is shared equally by the segments of a cycle whatever the amplitude: 2 s over four
// segments is 0.5 s each, 3 s over two is 1.5 s. At a constant rate the distance decides: from
// 1.50 to -1.50 is 3, which takes 6 s at 0.5 per second.
INSTANTIATE_TEST_SUITE_P(
    Plans, PlanExpansions,
    testing::Values(
        Expansion{"IndexWithZero",
                  kTwoStagesWithZero,
                  TimeMode::pointIndex(),
                  {{"0", "0.00"},
                   {"1", "1.50"},
                   {"2", "0.00"},
                   {"3", "-1.50"},
                   {"4", "0.00"},
                   {"5", "2.25"},
                   {"6", "0.00"},
                   {"7", "-2.25"},
                   {"8", "0.00"},
                   {"9", "2.25"},
                   {"10", "0.00"},
                   {"11", "-2.25"},
                   {"12", "0.00"}}},
        Expansion{"IndexWithoutZero",
                  kTwoStagesWithoutZero,
                  TimeMode::pointIndex(),
                  {{"0", "0.00"},
                   {"1", "1.50"},
                   {"2", "-1.50"},
                   {"3", "2.25"},
                   {"4", "-2.25"},
                   {"5", "2.25"},
                   {"6", "-2.25"}}},
        // Segments of 1.5, 3, 3.75, 4.5, 4.5, 4.5 at 0.5 per second.
        Expansion{"RateWithoutZero",
                  kTwoStagesWithoutZero,
                  TimeMode::constantRate(0.5),
                  {{"0.000", "0.00"},
                   {"3.000", "1.50"},
                   {"9.000", "-1.50"},
                   {"16.500", "2.25"},
                   {"25.500", "-2.25"},
                   {"34.500", "2.25"},
                   {"43.500", "-2.25"}}},
        // The rate moves the amplitudes as written: 0.125 with two decimals is 0.13.
        Expansion{"RateUsesWrittenAmplitudes",
                  kOddThousandths,
                  TimeMode::constantRate(1),
                  {{"0.000", "0.00"},
                   {"0.130", "0.13"},
                   {"0.260", "0.00"},
                   {"0.390", "-0.13"},
                   {"0.520", "0.00"}}},
        Expansion{"PeriodWithZero",
                  kTensWithZero,
                  TimeMode::constantPeriod(2),
                  {{"0.000", "0.00"},
                   {"0.500", "10.00"},
                   {"1.000", "0.00"},
                   {"1.500", "-10.00"},
                   {"2.000", "0.00"},
                   {"2.500", "20.00"},
                   {"3.000", "0.00"},
                   {"3.500", "-20.00"},
                   {"4.000", "0.00"}}},
        Expansion{"PeriodWithoutZero",
                  kTwoStagesWithoutZero,
                  TimeMode::constantPeriod(3),
                  {{"0.000", "0.00"},
                   {"1.500", "1.50"},
                   {"3.000", "-1.50"},
                   {"4.500", "2.25"},
                   {"6.000", "-2.25"},
                   {"7.500", "2.25"},
                   {"9.000", "-2.25"}}},
        Expansion{
            "NoStagesGiveTheStartRow", kNoStagesWithZero, TimeMode::pointIndex(), {{"0", "0.00"}}},
        Expansion{"NoStagesInSeconds",
                  kNoStagesWithoutZero,
                  TimeMode::constantRate(2),
                  {{"0.000", "0.00"}}},
        Expansion{"RefusedPlanGivesNoRows", kNoCycles, TimeMode::pointIndex(), {}},
        Expansion{"UnrecognisedOptionGivesNoRows", kUnrecognisedOption, TimeMode::pointIndex(), {}},
        Expansion{"InvalidRateGivesNoRows", kTwoStagesWithZero, TimeMode::constantRate(0), {}}),
    [](const testing::TestParamInfo<Expansion> &param) { return std::string(param.param.name); });

TEST(PlanRows, StayFinishedAfterTheLastRow)
{
    PlanRows rows({{{1, 1}}, ZeroOption::WithoutZero}, TimeMode::pointIndex());
    protocol::TableRow row;
    std::vector<Row> seen;
    while (rows.next(row)) {
        seen.emplace_back(row.time, row.amplitude);
    }
    EXPECT_EQ(seen, (std::vector<Row>{{"0", "0.00"}, {"1", "1.00"}, {"2", "-1.00"}}));
    EXPECT_FALSE(rows.next(row));
}

// Written straight into the table, a plan's rows are the bytes of its rows one at a time in every
// format: index, seconds with few and many decimals, holds, unequal and one-sided peaks, rates of
// their own, pulling first, ending at zero, and peaks too large for the quick way.
TEST(PlanRows, WriteTheTableAsTheyGiveTheirRows)
{
    protocol::Stage held(2.675, 2);
    held.holdSeconds = 0.25;
    held.negativeAmplitude = 1.005;
    protocol::Stage oneSided(0.7, 3);
    oneSided.negativeAmplitude = 0;
    oneSided.rate = 0.3;
    LoadingPlan mixed({held, oneSided, {0.1 * 3, 2}}, ZeroOption::WithoutZero);
    mixed.firstDirection = protocol::FirstDirection::Pull;
    mixed.endAtZero = true;
    // Past 1e14 units of the last decimal: peaks near the largest with nine decimals.
    LoadingPlan huge({{99'999'999.123456789, 2}, {12'345'678.5, 1}}, ZeroOption::WithZero);
    huge.decimals = 9;
    const std::vector<std::pair<LoadingPlan, TimeMode>> plans = {
        {kTwoStagesWithZero, TimeMode::pointIndex()},
        {kTwoStagesWithoutZero, TimeMode::constantRate(0.37)},
        {kOddThousandths, TimeMode::constantPeriod(1.3)},
        {withDecimals(kTensWithZero, 0), TimeMode::constantRate(3)},
        {withDecimals(kTensWithZero, 9), TimeMode::constantPeriod(7)},
        {mixed, TimeMode::constantRate(0.7)},
        {mixed, TimeMode::constantPeriod(2)},
        {huge, TimeMode::constantRate(0.4)},
        {huge, TimeMode::pointIndex()},
    };
    for (std::size_t i = 0; i < plans.size(); ++i) {
        const auto &[plan, mode] = plans[i];
        ASSERT_FALSE(protocol::summarizePlan(plan, mode).refusal) << i;
        for (const auto format :
             {protocol::TableFormat::Csv, protocol::TableFormat::CsvCommaDecimal,
              protocol::TableFormat::Tsv}) {
            const protocol::TableOptions options = protocol::defaultTableOptions(format);
            PlanRows written(plan, mode);
            PlanRows given(plan, mode);
            OneAtATime oneAtATime(given);
            EXPECT_EQ(protocol::writeTable(written, options),
                      protocol::writeTable(oneAtATime, options));
        }
    }
}

// The plan fuzzer's find (fuzz/plan_corpus/short-segments-after-a-huge-sum), reduced: at the plan's
// rate of 1e-13 the stages without a rate of their own run for some 1e16 s, where the last digit of
// a double is 8 s, and the last stage's segments take hundredths of a second. Their times, rounded
// onto the sum with the errors the sum has kept, fell one digit below the row before. No decimals
// write such times exactly, so the plan is refused and gives no rows at all.
TEST(PlanRows, TimesBelowTheLastDigitOfAHugeSumAreRefused)
{
    const std::optional<double> none;
    LoadingPlan plan(
        {stage(75.368, 12, none, 75.368, 75.368), stage(75.368, 12, none, 75.368, 75.368),
         stage(75.368, 12, 83.935, 75.368, 75.368), stage(75.368, 12, none, 75.368, 44.307),
         stage(75.368, 12, none, 75.368, 75.368), stage(23.065, 12, 75.368, 75.368, 75.368),
         stage(75.368, 12, none, 75.368, none), stage(75.368, 12, none, 75.368, 75.368),
         stage(75.368, 12, none, 75.368, 75.368), stage(75.368, 12, none, 75.368, 75.368),
         stage(9.838, 12, 75.368, 75.368, none), stage(44.307, 1, none, none, 7536.8)},
        ZeroOption::WithoutZero);
    const TimeMode mode = TimeMode::constantRate(1e-13);
    const auto summary = protocol::summarizePlan(plan, mode);
    EXPECT_EQ(summary.refusal, protocol::PlanRefusal::TimeTooLongForDecimals);
    EXPECT_TRUE(expandedRows(plan, mode).empty());
}

// Seconds with exactly three decimals, from a whole count of rounded milliseconds.
std::string secondsText(std::int64_t milliseconds)
{
    std::string decimals = std::to_string(milliseconds % 1000);
    // Pads the remainder to three digits: 4054054054 ms leaves 54, written as 054. The count must
    // not be negative, since a minus sign would upset the padding.
    decimals.insert(0, 3 - decimals.size(), '0');
    return std::to_string(milliseconds / 1000) + "." + decimals;
}

// Every time of a million-row plan against exact integer arithmetic. Adding up rounded segment
// times instead drifts by whole milliseconds long before the end.
TEST(LongPlanTimes, RateTimesAreExactToTheLastRow)
{
    // Each segment moves 1.5 at 0.37 per second: row k is at 150 k / 37 s.
    PlanRows rows({{{1.5, 250'000}}, ZeroOption::WithZero}, TimeMode::constantRate(0.37));
    protocol::TableRow row;
    std::int64_t k = 0;
    std::int64_t wrong = 0;
    while (rows.next(row)) {
        // The exact time is 150,000 k / 37 ms. Adding a half and dividing once over 74 rounds it
        // without floating point: k = 1 gives 300,037 / 74 = 4054, for 4054.054 ms.
        const std::int64_t milliseconds = (300'000 * k + 37) / 74; // half up
        // Mismatches are counted, so a fault in every row gives one failure instead of a million.
        wrong += row.time != secondsText(milliseconds);
        ++k;
    }
    EXPECT_EQ(k, 1'000'001);
    EXPECT_EQ(wrong, 0);
    // The call to next() that returned false must have left the last row in place.
    EXPECT_EQ(row.time, "4054054.054");
}

TEST(LongPlanTimes, PeriodTimesAreExactToTheLastRow)
{
    // A period of 0.37 s over 4 segments: row k is at 92.5 k ms, a half for every odd k.
    PlanRows rows({{{2, 100'000}, {3, 150'000}}, ZeroOption::WithZero},
                  TimeMode::constantPeriod(0.37));
    protocol::TableRow row;
    std::int64_t k = 0;
    std::int64_t wrong = 0;
    while (rows.next(row)) {
        // 92.5 k is 185 k / 2, and the added 1 rounds halves up: k = 1 gives 93, k = 2 gives 185.
        // The change of amplitude between the stages must not disturb the times.
        wrong += row.time != secondsText((185 * k + 1) / 2);
        ++k;
    }
    EXPECT_EQ(k, 1'000'001);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(row.time, "92500.000");
}

} // namespace
