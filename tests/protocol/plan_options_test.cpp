/*
 * Tests how a loading plan becomes rows of time and amplitude text, how many decimals the rows are
 * written with, and which plans are refused with what message. Most tests build a plan, pass it to
 * summarizePlan with a time mode, and hold the summary against the rows that expandedRows gives
 * for the same plan and mode. The two must agree on row count, duration and refusal, and a refused
 * plan must give no rows. Rows are compared as text, so rounding and trailing zeros count. Tables
 * of cases feed the parameterized suites, and one test draws random plans instead.
 */
#include "expanded_rows.h"
#include "protocol/amplitude_decimals.h"
#include "protocol/plan_messages.h"
#include "protocol/plan_summary.h"
#include "tests/support/plan_building.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using protocol::FirstDirection;
using protocol::LoadingPlan;
using protocol::PlanRefusal;
using protocol::Stage;
using protocol::TimeMode;
using protocol::ZeroOption;

// One plan's amplitudes and the single count of decimals expected for all of them; the amplitude
// that needs the most decides.
struct DecimalsCase {
    const char *name;
    std::vector<double> amplitudes;
    int decimals;
};

class AutoDecimals : public testing::TestWithParam<DecimalsCase>
{
};

// The plan's own decimals are not set here, so summarizePlan has to pick the count.
TEST_P(AutoDecimals, AreTheFewestThatKeepSixSignificantDigits)
{
    LoadingPlan p;
    for (const double amplitude : GetParam().amplitudes) {
        p.stages.push_back({amplitude, 1});
    }
    const auto summary = protocol::summarizePlan(p, TimeMode::pointIndex());
    ASSERT_FALSE(summary.refusal);
    EXPECT_EQ(summary.decimals, GetParam().decimals);
}

// 1.4^k for k = 0 to 12, from 1 to about 56.69. Six significant digits take 5 decimals here
// because of levels below 10 such as 1.4^5 = 5.37824; the largest, 56.6939, needs only 4.
std::vector<double> powersOfOnePointFour()
{
    std::vector<double> powers;
    for (int k = 0; k <= 12; ++k) {
        powers.push_back(std::pow(1.4, k));
    }
    return powers;
}

// Two decimals is the floor: 37.5 needs 1 and 120 none, yet that plan gets 2, as does a plan with
// no stages. In DriftInRadians 0.00375 needs 5, more than the other three, so it sets the count.
// In ArithmeticNoise 0.1 + 0.2 is 0.30000000000000004 as a double; taken to six significant digits
// it is 0.3, so the noise must not raise the count.
INSTANTIATE_TEST_SUITE_P(
    Plans, AutoDecimals,
    testing::Values(DecimalsCase{"DriftInRadians", {0.00375, 0.005, 0.0075, 0.04}, 5},
                    DecimalsCase{"Millimetres", {37.5, 120}, 2},
                    DecimalsCase{"PowersOfOnePointFour", powersOfOnePointFour(), 5},
                    DecimalsCase{"TenthOfAMicro", {1e-7}, 7},
                    DecimalsCase{"ArithmeticNoise", {0.1 + 0.2, 0.7 * 3}, 2},
                    DecimalsCase{"NoStages", {}, 2}),
    [](const testing::TestParamInfo<DecimalsCase> &param) {
        // GoogleTest accepts only letters, digits and underscores in these names, and each must be
        // unique within its suite.
        return std::string(param.param.name);
    });

// A plan whose amplitudes may be too small to write. writtenWith is read only when refusal is
// empty, so the refused cases simply put 0 there.
struct UnwrittenCase {
    const char *name;
    std::vector<Stage> stages;
    std::optional<int> decimals; // none for auto
    std::optional<PlanRefusal> refusal;
    int writtenWith; // the plan's decimals, for a plan that is written
    std::string chinese;
    std::string english;
};

class UnwrittenAmplitudes : public testing::TestWithParam<UnwrittenCase>
{
};

// A refused plan ends at the early return, once its messages and its lack of rows are checked. An
// accepted plan goes on to have its decimals and its written peaks checked.
TEST_P(UnwrittenAmplitudes, AreRefusedNamingTheStageAndTheDecimalsNeeded)
{
    const UnwrittenCase &c = GetParam();
    // WithZero puts a return to zero after each peak, which fixes where the peaks stand for the
    // loop at the end.
    LoadingPlan p(c.stages, ZeroOption::WithZero);
    p.decimals = c.decimals;
    const auto summary = protocol::summarizePlan(p, TimeMode::constantRate(1));
    EXPECT_EQ(summary.refusal, c.refusal);
    // Without a language argument the message is in Chinese; the English text has to be asked for.
    EXPECT_EQ(protocol::planRefusalMessage(summary, protocol::kMaxPlanRows), c.chinese);
    EXPECT_EQ(
        protocol::planRefusalMessage(summary, protocol::kMaxPlanRows, protocol::Language::English),
        c.english);
    const auto rows = expandedRows(p, TimeMode::constantRate(1));
    if (c.refusal) {
        EXPECT_TRUE(rows.empty());
        return;
    }
    EXPECT_EQ(summary.decimals, c.writtenWith);
    // Row 0 is the start, then peaks and zeros alternate, so the odd rows are the peaks. stod
    // reads -0.00 as negative zero, which equals 0, so a negative peak lost to rounding is caught
    // too.
    for (std::size_t row = 1; row < rows.size(); row += 2) {
        EXPECT_NE(std::stod(rows[row].second), 0) << rows[row].second;
    }
}

// Chosen and auto decimals are refused on different grounds. A chosen count fails when a peak
// would be written as zero: 0.4 with 0 decimals fails, while 0.005 with 2 passes as 0.01 although
// its value changes. Auto fails when six significant digits do not fit in 9 decimals, even if the
// text would not be zero: 1.5e-9 would read 0.000000002, but it needs 10. The message offers more
// decimals where 9 or fewer are enough; 1e-12 needs 12, so there it only suggests a smaller unit.
INSTANTIATE_TEST_SUITE_P(
    Plans, UnwrittenAmplitudes,
    testing::Values(
        UnwrittenCase{"PointFourWithNoDecimals",
                      {{0.4, 1}},
                      0,
                      PlanRefusal::AmplitudeWrittenAsZero,
                      0,
                      "第1级：幅值 0.4 以所选的 0 位小数写作 0，须 1 位小数才能保留 6 位有效数字；"
                      "请选择至少 1 位小数，或改用较小的单位（如以 mm 代替 m）",
                      "stage 1: the amplitude 0.4 is written as 0 with the decimals chosen (0); "
                      "it keeps its 6 significant digits with 1 or more; choose 1 or more "
                      "decimals, or a smaller unit (mm for m, say)"},
        UnwrittenCase{"DriftWithTwoDecimals",
                      {{1, 1}, {0.0049999, 2}},
                      2,
                      PlanRefusal::AmplitudeWrittenAsZero,
                      0,
                      "第2级：幅值 0.0049999 以所选的 2 位小数写作 0.00，须 7 位小数才能保留 6 "
                      "位有效数字；请选择至少 7 位小数，或改用较小的单位（如以 mm 代替 m）",
                      "stage 2: the amplitude 0.0049999 is written as 0.00 with the decimals "
                      "chosen (2); it keeps its 6 significant digits with 7 or more; choose 7 or "
                      "more decimals, or a smaller unit (mm for m, say)"},
        // Halves round away from zero: 0.005 is written 0.01.
        UnwrittenCase{"HalfTheLastDecimal", {{0.005, 1}}, 2, std::nullopt, 2, "", ""},
        UnwrittenCase{"NegativeWithTwoDecimals",
                      {stage(1, 1, 0.001)},
                      2,
                      PlanRefusal::AmplitudeWrittenAsZero,
                      0,
                      "第1级：负向幅值 0.001 以所选的 2 位小数写作 0.00，须 3 位小数才能保留 6 "
                      "位有效数字；请选择至少 3 位小数，或改用较小的单位（如以 mm 代替 m）",
                      "stage 1: the negative amplitude 0.001 is written as 0.00 with the "
                      "decimals chosen (2); it keeps its 6 significant digits with 3 or more; "
                      "choose 3 or more decimals, or a smaller unit (mm for m, say)"},
        // One-sided cycles have no negative peak to write.
        UnwrittenCase{"OneSidedWithNoDecimals", {stage(2, 1, 0)}, 0, std::nullopt, 0, "", ""},
        UnwrittenCase{"BelowTheLastOfNineDecimals",
                      {{1e-12, 1}},
                      9,
                      PlanRefusal::AmplitudeWrittenAsZero,
                      0,
                      "第1级：幅值 0.000000000001 以所选的 9 位小数写作 0.000000000，须 12 "
                      "位小数才能保留 6 位有效数字；请改用较小的单位（如以 mm 代替 m）",
                      "stage 1: the amplitude 0.000000000001 is written as 0.000000000 with the "
                      "decimals chosen (9); it keeps its 6 significant digits with 12 or more; "
                      "use a smaller unit (mm for m, say)"},
        // 0.00375 x 1e-5, written 0.000000038 at the most decimals.
        UnwrittenCase{"DriftTimesTenMicrometres",
                      {{1, 1}, {3.75e-8, 2}},
                      std::nullopt,
                      PlanRefusal::AmplitudeBeyondAutoDecimals,
                      0,
                      "第2级：幅值 0.0000000375 须 10 位小数才能保留 6 位有效数字，而自动选择的"
                      "小数位数最多 9 位；请改用较小的单位（如以 mm 代替 m）",
                      "stage 2: the amplitude 0.0000000375 keeps its 6 significant digits only "
                      "with 10 or more decimals, and auto decimals go to 9 at most; use a "
                      "smaller unit (mm for m, say)"},
        UnwrittenCase{"NegativeBeyondAuto",
                      {stage(1, 1, 1.5e-9)},
                      std::nullopt,
                      PlanRefusal::AmplitudeBeyondAutoDecimals,
                      0,
                      "第1级：负向幅值 0.0000000015 须 10 位小数才能保留 6 位有效数字，而自动选择"
                      "的小数位数最多 9 位；请改用较小的单位（如以 mm 代替 m）",
                      "stage 1: the negative amplitude 0.0000000015 keeps its 6 significant "
                      "digits only with 10 or more decimals, and auto decimals go to 9 at most; "
                      "use a smaller unit (mm for m, say)"},
        // Six significant digits in the ninth decimal, and the last decimal itself.
        UnwrittenCase{"NineDecimalsAuto",
                      {{0.000123456, 1}, {1e-9, 1}},
                      std::nullopt,
                      std::nullopt,
                      9,
                      "",
                      ""}),
    [](const testing::TestParamInfo<UnwrittenCase> &param) {
        return std::string(param.param.name);
    });

// Chosen decimals are used as given even where digits are lost, so long as no peak becomes zero.
// One plan is reused with new decimals and stages, and the start row has to follow the same count.
TEST(ChosenDecimals, AreKeptAndRoundTheAmplitudes)
{
    LoadingPlan p({{0.00375, 1}}, ZeroOption::WithoutZero);
    // 0.00375 is 3.75 thousandths, which round to 4, hence 0.004.
    p.decimals = 3;
    EXPECT_EQ(expandedRows(p, TimeMode::pointIndex()),
              (std::vector<Row>{{"0", "0.000"}, {"1", "0.004"}, {"2", "-0.004"}}));
    // Nine is the most a plan may choose. The text is padded to the full count, so 1e-7 ends in
    // two extra zeros.
    p.decimals = 9;
    p.stages = {{1e-7, 1}};
    EXPECT_EQ(
        expandedRows(p, TimeMode::pointIndex()),
        (std::vector<Row>{{"0", "0.000000000"}, {"1", "0.000000100"}, {"2", "-0.000000100"}}));
    // With no decimals the point is dropped as well. 2.5 becomes 3 and -2.5 becomes -3; rounding
    // halves to even would give 2 and -2.
    p.decimals = 0;
    p.stages = {{2.5, 1}};
    EXPECT_EQ(expandedRows(p, TimeMode::pointIndex()),
              (std::vector<Row>{{"0", "0"}, {"1", "3"}, {"2", "-3"}}));
}

// A plan, the mode that times it, and the full text of its rows, each with the time first and the
// amplitude second.
struct OptionCase {
    const char *name;
    LoadingPlan plan;
    TimeMode mode;
    std::vector<Row> rows;
};

class StageOptions : public testing::TestWithParam<OptionCase>
{
};

TEST_P(StageOptions, GiveTheirRows)
{
    const OptionCase &c = GetParam();
    EXPECT_EQ(expandedRows(c.plan, c.mode), c.rows);
    // The summary's count is held against the hand-written rows rather than the expansion, so a
    // mistake shared by both would still show.
    const auto summary = protocol::summarizePlan(c.plan, c.mode);
    EXPECT_EQ(summary.rows, std::int64_t(c.rows.size()));
}

// stage takes amplitude, cycles, negative amplitude, hold and rate; std::nullopt means an equal
// negative peak, no hold and the plan's rate. With a rate, a move takes distance over rate: in
// BlankValuesAreTodaysRows 1.5 / 0.5 is 3 s, and the 3 units down to -1.5 take 6 s more, giving
// 9.000. With a period and no returns to zero, each move takes half the period whatever its
// distance, and holds come on top: in HoldWithAPeriod a 4 s period and two 2 s holds end at 8.000.
// endAtZero adds a row only when the plan does not already end at zero.
INSTANTIATE_TEST_SUITE_P(
    Plans, StageOptions,
    testing::Values(
        OptionCase{"UnequalPeaks",
                   plan({stage(2, 1, 1)}, ZeroOption::WithZero),
                   TimeMode::pointIndex(),
                   {{"0", "0.00"}, {"1", "2.00"}, {"2", "0.00"}, {"3", "-1.00"}, {"4", "0.00"}}},
        OptionCase{"OneSided",
                   plan({stage(2, 2, 0)}, ZeroOption::WithoutZero),
                   TimeMode::pointIndex(),
                   {{"0", "0.00"}, {"1", "2.00"}, {"2", "0.00"}, {"3", "2.00"}, {"4", "0.00"}}},
        // Each peak twice, 5 s apart; 1 unit a second between.
        OptionCase{"HoldAtEachPeak",
                   plan({stage(2, 1, std::nullopt, 5)}, ZeroOption::WithZero),
                   TimeMode::constantRate(1),
                   {{"0.000", "0.00"},
                    {"2.000", "2.00"},
                    {"7.000", "2.00"},
                    {"9.000", "0.00"},
                    {"11.000", "-2.00"},
                    {"16.000", "-2.00"},
                    {"18.000", "0.00"}}},
        OptionCase{"HoldWithAPeriod",
                   plan({stage(1, 1, std::nullopt, 2)}, ZeroOption::WithoutZero),
                   TimeMode::constantPeriod(4),
                   {{"0.000", "0.00"},
                    {"2.000", "1.00"},
                    {"4.000", "1.00"},
                    {"6.000", "-1.00"},
                    {"8.000", "-1.00"}}},
        // The second stage at 2 a second: 3 then 4 units take 1.5 and 2 s.
        OptionCase{"RateOfAStage",
                   plan({stage(1, 1), stage(2, 1, std::nullopt, std::nullopt, 2)},
                        ZeroOption::WithoutZero),
                   TimeMode::constantRate(1),
                   {{"0.000", "0.00"},
                    {"1.000", "1.00"},
                    {"3.000", "-1.00"},
                    {"4.500", "2.00"},
                    {"6.500", "-2.00"}}},
        OptionCase{"StageRateUnusedByAPeriod",
                   plan({stage(1, 1, std::nullopt, std::nullopt, 7)}, ZeroOption::WithoutZero),
                   TimeMode::constantPeriod(2),
                   {{"0.000", "0.00"}, {"1.000", "1.00"}, {"2.000", "-1.00"}}},
        OptionCase{"PullFirst",
                   plan({stage(1, 1)}, ZeroOption::WithZero, FirstDirection::Pull),
                   TimeMode::pointIndex(),
                   {{"0", "0.00"}, {"1", "-1.00"}, {"2", "0.00"}, {"3", "1.00"}, {"4", "0.00"}}},
        OptionCase{"EndAtZero",
                   plan({stage(1, 1)}, ZeroOption::WithoutZero, FirstDirection::Pull, true),
                   TimeMode::constantRate(1),
                   {{"0.000", "0.00"}, {"1.000", "-1.00"}, {"3.000", "1.00"}, {"4.000", "0.00"}}},
        OptionCase{"EndAtZeroAlreadyThere",
                   plan({stage(1, 1)}, ZeroOption::WithZero, FirstDirection::Push, true),
                   TimeMode::pointIndex(),
                   {{"0", "0.00"}, {"1", "1.00"}, {"2", "0.00"}, {"3", "-1.00"}, {"4", "0.00"}}},
        OptionCase{"BlankValuesAreTodaysRows",
                   plan({stage(1.5, 1), stage(2.25, 1)}, ZeroOption::WithoutZero),
                   TimeMode::constantRate(0.5),
                   {{"0.000", "0.00"},
                    {"3.000", "1.50"},
                    {"9.000", "-1.50"},
                    {"16.500", "2.25"},
                    {"25.500", "-2.25"}}}),
    [](const testing::TestParamInfo<OptionCase> &param) { return std::string(param.param.name); });

// A plain TEST does not use the fixture class above, and GoogleTest lists it under StageOptions,
// apart from Plans/StageOptions. No expected text is needed here: the summary and the rows of each
// plan are checked against each other.
TEST(StageOptions, SummaryMatchesTheRowsOfRandomPlans)
{
    // The fixed seed makes a failure repeatable, and the trial number printed with it tells which
    // plan failed. All draws come from one sequence, so adding or moving one changes the plans
    // after it. Another standard library may draw other values from the same seed.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> pick(0, 3);
    std::uniform_int_distribution<int> thousandths(1, 9'000);
    // Both modes count in seconds. With pointIndex the holds drawn below would be refused.
    const TimeMode modes[] = {TimeMode::constantRate(0.7), TimeMode::constantPeriod(1.9)};
    for (int trial = 0; trial < 400; ++trial) {
        LoadingPlan p;
        p.zeroOption = pick(random) % 2 == 0 ? ZeroOption::WithZero : ZeroOption::WithoutZero;
        p.firstDirection = pick(random) == 0 ? FirstDirection::Pull : FirstDirection::Push;
        p.endAtZero = pick(random) == 0;
        // One to four stages of one to four cycles. Amplitudes run from 0.001 to 9.000 in
        // thousandths, so 3 decimals are enough and auto has no cause to refuse them.
        for (int s = pick(random) + 1; s > 0; --s) {
            Stage st(thousandths(random) / 1000.0, pick(random) + 1);
            if (pick(random) == 0) {
                // About a quarter of these are 0, which makes the cycles one-sided. The others run
                // from 0.01 to 90, so the negative peak can be far larger than the positive one.
                st.negativeAmplitude = pick(random) == 0 ? 0 : thousandths(random) / 100.0;
            }
            if (pick(random) == 0) {
                st.holdSeconds = thousandths(random) / 100.0;
            }
            if (pick(random) == 0) {
                // From about 0.0033 to 30 units a second. It affects only the trials at a constant
                // rate, as a period ignores it.
                st.rate = thousandths(random) / 300.0;
            }
            p.stages.push_back(st);
        }
        const TimeMode &mode = modes[trial % 2];
        const auto summary = protocol::summarizePlan(p, mode);
        // Stops before rows.back() is reached: a refused plan has no rows, and back() on an empty
        // vector is undefined.
        ASSERT_FALSE(summary.refusal) << trial;
        const auto rows = expandedRows(p, mode);
        EXPECT_EQ(summary.rows, std::int64_t(rows.size())) << trial;
        ASSERT_TRUE(summary.durationSeconds);
        // The total is compared as text with the last row's time, so the summary must arrive at
        // the same time as the expansion and round it the same way.
        EXPECT_EQ(protocol::writeTime(mode, summary.timeDecimals, *summary.durationSeconds),
                  rows.back().first)
            << trial;
        // Two neighbouring rows may share a written time, but time must not run backwards.
        for (std::size_t row = 1; row < rows.size(); ++row) {
            EXPECT_LE(std::stod(rows[row - 1].first), std::stod(rows[row].first)) << trial;
        }
    }
}

// A plan that must be refused, with the reason and the message in the default language.
struct BadPlan {
    const char *name;
    LoadingPlan plan;
    TimeMode mode;
    PlanRefusal refusal;
    std::string message;
};

class BadPlans : public testing::TestWithParam<BadPlan>
{
};

// The reason, the message and the empty expansion are checked separately, since callers may use
// any one of them without the others.
TEST_P(BadPlans, AreRefusedNamingTheStageAndGiveNoRows)
{
    const BadPlan &bad = GetParam();
    const auto summary = protocol::summarizePlan(bad.plan, bad.mode);
    EXPECT_EQ(summary.refusal, bad.refusal);
    EXPECT_EQ(protocol::planRefusalMessage(summary, protocol::kMaxPlanRows), bad.message);
    EXPECT_TRUE(expandedRows(bad.plan, bad.mode).empty());
}

// The stage is valid, so a refusal can only come from the decimals.
LoadingPlan withDecimals(int decimals)
{
    LoadingPlan p({{1, 1}}, ZeroOption::WithZero);
    p.decimals = decimals;
    return p;
}

// As with withDecimals, everything but the unit is valid.
LoadingPlan withUnit(std::string unit)
{
    LoadingPlan p({{1, 1}}, ZeroOption::WithZero);
    p.unit = std::move(unit);
    return p;
}

// These two messages name no stage, because decimals and unit belong to the plan as a whole.
const std::string kDecimalsMessage = "幅值的小数位数须为 0 到 9 之间的整数";
const std::string kUnitMessage = "单位不能含有逗号、分号、制表符、引号或换行，且不超过 16 个字符";

// Each case breaks one rule. Stages are counted from 1 and the one at fault is named, not the
// first: HoldCountingPoints expects stage 3. Its hold of 4 s is refused only because pointIndex
// has no seconds to hold for. A negative amplitude of -1 is refused where 0 would mean one-sided
// cycles. 10 and -1 lie just outside the allowed 0 to 9 decimals.
INSTANTIATE_TEST_SUITE_P(
    Plans, BadPlans,
    testing::Values(
        BadPlan{"NegativeAmplitudeBelowZero",
                plan({stage(1, 1), stage(1, 1, -1)}, ZeroOption::WithZero), TimeMode::pointIndex(),
                PlanRefusal::StageBreaksARule, "第2级：负向幅值须不小于 0"},
        BadPlan{"HoldBelowZero", plan({stage(1, 1, std::nullopt, -1)}, ZeroOption::WithZero),
                TimeMode::constantRate(1), PlanRefusal::StageBreaksARule,
                "第1级：峰值停留须为不小于 0 的秒数"},
        BadPlan{
            "HoldCountingPoints",
            plan({stage(1, 1), stage(2, 1), stage(3, 1, std::nullopt, 4)}, ZeroOption::WithZero),
            TimeMode::pointIndex(), PlanRefusal::HoldWithoutSeconds,
            "第3级：峰值停留只用于以秒计的时间（速率或周期），时间为点序号时不能停留"},
        BadPlan{"StageRateOfZero",
                plan({stage(1, 1, std::nullopt, std::nullopt, 0)}, ZeroOption::WithZero),
                TimeMode::constantRate(1), PlanRefusal::StageBreaksARule,
                "第1级：速率须为大于 0 的数"},
        BadPlan{"TenDecimals", withDecimals(10), TimeMode::pointIndex(),
                PlanRefusal::DecimalsOutOfRange, kDecimalsMessage},
        BadPlan{"NegativeDecimals", withDecimals(-1), TimeMode::pointIndex(),
                PlanRefusal::DecimalsOutOfRange, kDecimalsMessage},
        BadPlan{"UnitWithASeparator", withUnit("m,m"), TimeMode::pointIndex(),
                PlanRefusal::UnitNotAllowed, kUnitMessage},
        BadPlan{"UnitWithALineBreak", withUnit("m\nm"), TimeMode::pointIndex(),
                PlanRefusal::UnitNotAllowed, kUnitMessage}),
    [](const testing::TestParamInfo<BadPlan> &param) { return std::string(param.param.name); });

} // namespace

// Pulling first, the last point of a cycle is the push peak; however small it is written, the
// return to zero after it is a segment of its own: half of the 1 s period, after 6 cycles of 1 s
// and two holds of 92.072 s.
TEST(StageOptions, ReturnToZeroAfterASmallLastPeakTakesItsTime)
{
    // This local variable hides the stage helper used in the tables above.
    Stage stage(0.117, 6);
    stage.negativeAmplitude = 92.072;
    stage.holdSeconds = 92.072;
    LoadingPlan p({stage}, ZeroOption::WithoutZero);
    p.firstDirection = FirstDirection::Pull;
    p.endAtZero = true;
    // With 1 decimal the push peak of 0.117 is written 0.1, but the time of the move back from it
    // must not depend on that rounding.
    p.decimals = 1;
    const TimeMode mode = TimeMode::constantPeriod(1);
    const auto summary = protocol::summarizePlan(p, mode);
    const auto rows = expandedRows(p, mode);
    ASSERT_FALSE(summary.refusal);
    // A cycle takes 1 s of moves and 2 x 92.072 s of holds, 185.144 s in all. Six cycles make
    // 1110.864 s and the return adds 0.5 s, giving 1111.364. Leaving the return out would end the
    // plan at 1110.864.
    EXPECT_EQ(rows.back(), Row("1111.364", "0.0"));
    // The duration is optional, so it must be present before it is dereferenced below.
    ASSERT_TRUE(summary.durationSeconds);
    EXPECT_EQ(protocol::writeTime(mode, summary.timeDecimals, *summary.durationSeconds),
              rows.back().first);
}
