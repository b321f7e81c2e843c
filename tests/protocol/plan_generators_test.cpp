/*
 * Checks the functions that append ladders of stages to a loading plan: how many levels they make,
 * the exact amplitudes, and the refusal they return for input they cannot use. Linear ladders take
 * their numbers as typed text and count levels in decimal; a randomised test compares their
 * expanded rows with those of generateProtocol. Geometric ladders must end exactly on the final
 * amplitude with no two neighbouring levels too close together. A refused call must leave the plan
 * as it was, which a single table of cases checks for all three kinds of ladder.
 */
#include "expanded_rows.h"
#include "protocol/loading_protocol.h"
#include "protocol/number_writing.h"
#include "protocol/plan_generators.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using protocol::GeneratorRefusal;
using protocol::LoadingPlan;
using protocol::Stage;
using protocol::TimeMode;
using protocol::ZeroOption;
using Stages = std::vector<Stage>;

// Passed straight to the geometric ladder as bad numbers; the linear ladder gets its own as the
// texts "nan" and "1e999".
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Puts generateProtocol's two parallel lists into the same row type as expandedRows, so that the
// two can be compared with one EXPECT_EQ.
std::vector<Row> singleLadderRows(const protocol::ProtocolInputs &inputs)
{
    const auto single = protocol::generateProtocol(inputs);
    // EXPECT and not ASSERT, which returns without a value and so cannot be used in a function
    // that returns one. As the test goes on after a mismatch, the loop below stops at the shorter
    // list.
    EXPECT_EQ(single.times.size(), single.amplitudes.size());
    std::vector<Row> rows;
    for (std::size_t i = 0; i < std::min(single.times.size(), single.amplitudes.size()); ++i) {
        rows.emplace_back(single.times[i], single.amplitudes[i]);
    }
    return rows;
}

// A ladder as typed, and the doubles its texts are.
struct Ladder {
    // Kept as text because appendLinearLadder counts from the digits as typed, which a double may
    // no longer hold.
    std::string step;
    std::string finalAmplitude;
};

// Reads a text as the nearest double, whatever the locale. The result of from_chars is not looked
// at, so a text that is no number gives 0.
double valueOf(const std::string &text)
{
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The decimal mantissa x 10^exponent.
std::string decimal(std::int64_t mantissa, int exponent)
{
    // For example, 125 and -2 give "125e-2", which is exactly 1.25. No double is involved, so no
    // rounding gets into the text.
    return std::to_string(mantissa) + "e" + std::to_string(exponent);
}

// Ladders of three kinds: steps of whole hundredths, whole final amplitudes divided into the
// levels, and steps of any real size to nine decimals.
Ladder randomLadder(std::mt19937 &random, int levels)
{
    // Equal odds for each kind of ladder.
    switch (random() % 3) {
    case 0: {
        // Steps from 0.01 to 50. The final amplitude is multiplied out in integers, so as written
        // it is exactly the wanted number of steps: 125 hundredths over 3 levels give "125e-2" and
        // "375e-2".
        const int hundredths = std::uniform_int_distribution<int>(1, 5000)(random);
        return {decimal(hundredths, -2), decimal(std::int64_t{hundredths} * levels, -2)};
    }
    case 1: {
        // Here the final amplitude is whole and the step is a rounded quotient, so the two texts
        // need not divide evenly. The test that uses them skips a trial whose level count comes
        // out differently.
        const int finalAmplitude = std::uniform_int_distribution<int>(1, 500)(random);
        return {protocol::writeShortest(double(finalAmplitude) / levels),
                std::to_string(finalAmplitude)};
    }
    default: {
        // Steps from 0.001 to 50. At 60 levels the final amplitude reaches 3,000,000,000,000
        // billionths, which needs the 64-bit type.
        const std::int64_t billionths =
            std::uniform_int_distribution<std::int64_t>(1'000'000, 50'000'000'000)(random);
        return {decimal(billionths, -9), decimal(billionths * levels, -9)};
    }
    }
}

TEST(LinearLadder, ExpandsToTheSingleLaddersRowsForWholeInputs)
{
    // A fixed seed, so the trials come in the same order on every run.
    std::mt19937 random(2024);
    int compared = 0;
    for (int trial = 0; trial < 3500; ++trial) {
        const int levels = std::uniform_int_distribution<int>(1, 60)(random);
        const int cycles = std::uniform_int_distribution<int>(1, 8)(random);
        const Ladder typed = randomLadder(random, levels);
        const double step = valueOf(typed.step);
        const double finalAmplitude = valueOf(typed.finalAmplitude);
        // Alternates so that both ways of writing zeros get half of the trials.
        const ZeroOption option = trial % 2 == 0 ? ZeroOption::WithZero : ZeroOption::WithoutZero;
        // Points in one cycle, with and without the zeros; the single ladder's time count is a
        // multiple of it.
        const double points = option == ZeroOption::WithZero ? 4 : 2;
        // Whole inputs as the single ladder computes them: A / s and its time count.
        if (finalAmplitude / step != levels ||
            points * cycles * finalAmplitude / step != points * cycles * levels) {
            // Where binary division misses the whole number, the single ladder may count
            // differently from the decimal one, and there is nothing to compare.
            continue;
        }
        // The single ladder's two decimals.
        LoadingPlan plan{{}, option};
        // Without this the plan would choose its own number of decimals, and equal amplitudes
        // could be written differently.
        plan.decimals = 2;
        ASSERT_FALSE(protocol::appendLinearLadder(plan, typed.step, typed.finalAmplitude, cycles));
        // And whole as written: a step that is A / n in binary may be a hair more than that as
        // written, and then has a level fewer (LinearLadderInDecimal).
        if (plan.stages.size() != static_cast<std::size_t>(levels)) {
            continue;
        }
        ASSERT_EQ(expandedRows(plan, TimeMode::pointIndex()),
                  singleLadderRows({double(cycles), step, finalAmplitude, option}))
            << "s = " << typed.step << ", A = " << typed.finalAmplitude << ", N = " << cycles;
        ++compared;
    }
    // Trials may be skipped in two places, so without this bound the test could pass having
    // compared next to nothing.
    EXPECT_GT(compared, 2000);
}

// The expected number of levels and the amplitude of the last one, for a step and a final
// amplitude given as text.
struct DecimalLadder {
    const char *name;
    const char *step;
    const char *finalAmplitude;
    std::size_t levels;
    double last;
};

class LinearLadderInDecimal : public testing::TestWithParam<DecimalLadder>
{
};

TEST_P(LinearLadderInDecimal, CountsTheLevelsAsWritten)
{
    const DecimalLadder &c = GetParam();
    LoadingPlan plan;
    ASSERT_FALSE(protocol::appendLinearLadder(plan, c.step, c.finalAmplitude, 2));
    ASSERT_EQ(plan.stages.size(), c.levels);
    // Exact equality on purpose: the level must be the double nearest to its decimal value, not a
    // product a rounding error away.
    EXPECT_EQ(plan.stages.back().amplitude, c.last);
    EXPECT_EQ(plan.stages.back().cycles, 2);
}

// The ladder stops at the last whole step not above the final amplitude: 0.35 / 0.1 is 3.5, so 3
// levels ending at 0.3, and 1.1 / 0.25 is 4.4, so 4 levels ending at 1. In the last case the
// digits are too many for the decimal count; the binary quotient 2.9999999999999996 then gives
// only 2 levels, ending at 0.2.
INSTANTIATE_TEST_SUITE_P(
    Texts, LinearLadderInDecimal,
    testing::Values(
        // 0.3 / 0.1 is 2.9999999999999996 in binary.
        DecimalLadder{"TenthsUpToAWholeNumberOfSteps", "0.1", "0.3", 3, 0.3},
        DecimalLadder{"FinalBetweenTwoLevels", "0.1", "0.35", 3, 0.3},
        DecimalLadder{"SevenHundredths", "0.07", "0.21", 3, 0.21},
        // 0.3 x 3 is 0.8999999999999999 in binary; the level is the double nearest 0.9.
        DecimalLadder{"LevelsNearestTheirDecimals", "0.3", "1", 3, 0.9},
        DecimalLadder{"FinalNotAWholeNumberOfSteps", "0.25", "1.1", 4, 1},
        DecimalLadder{"NanometreSteps", "1e-9", "0.00001", 10000, 1e-5},
        DecimalLadder{"NanometreStepsWritten", "0.000000003", "9e-9", 3, 9e-9},
        DecimalLadder{"OneLevel", "0.3", "0.3", 1, 0.3},
        DecimalLadder{"HundredsUpToTens", "100", "350", 3, 300},
        DecimalLadder{"BigValues", "12345678.9", "98765431.2", 8, 98765431.2},
        DecimalLadder{"EighteenDigits", "0.123456789012345678", "0.370370367037037034", 3,
                      0.370370367037037034},
        DecimalLadder{"ExponentsAndTrailingZeros", "1.000e-1", "30E-2", 3, 0.3},
        // Read as the lenient reader reads them: blanks left out, the number up to a letter.
        DecimalLadder{"BlanksAndTrailingLetters", " 0 .1", "0.3mm", 3, 0.3},
        DecimalLadder{"AnExponentWithoutDigitsIsALetter", "0.1e", "0.3e+", 3, 0.3},
        // No exact decimal of at most 18 digits: counted in binary, as the window counts.
        DecimalLadder{"NineteenDigitsCountedInBinary", "0.1000000000000000000",
                      "0.3000000000000000001", 2, 0.2}),
    [](const testing::TestParamInfo<DecimalLadder> &param) {
        return std::string(param.param.name);
    });

// The inputs of a geometric ladder and the complete list of stages it must give.
struct Geometric {
    const char *name;
    double first;
    double ratio;
    double finalAmplitude;
    Stages stages; // with 2 cycles each
};

class GeometricLadder : public testing::TestWithParam<Geometric>
{
};

TEST_P(GeometricLadder, LandsOnTheFinalAmplitude)
{
    const Geometric &g = GetParam();
    LoadingPlan plan;
    ASSERT_FALSE(protocol::appendGeometricLadder(plan, g.first, g.ratio, g.finalAmplitude, 2));
    ASSERT_EQ(plan.stages.size(), g.stages.size());
    for (std::size_t i = 0; i < g.stages.size(); ++i) {
        // The levels in between are powers and may differ in the last bits, so they are compared
        // with a tolerance of a few units in the last place. The final amplitude is checked
        // exactly after the loop.
        EXPECT_DOUBLE_EQ(plan.stages[i].amplitude, g.stages[i].amplitude) << i;
        EXPECT_EQ(plan.stages[i].cycles, g.stages[i].cycles) << i;
    }
    EXPECT_EQ(plan.stages.back().amplitude, g.finalAmplitude);
}

// Two parts in a billion above a level: too far off for a rounding error in double, yet far too
// close to stand beside 8 as a level of its own.
const double kJustAboveEight = 8 * (1 + 2e-9);

// What happens at the end depends on how far the final amplitude lies above the last level below
// it, measured against the root of the ratio. With ratio 2 the root is about 1.414: 10 / 8 is
// 1.25, so 10 replaces 8, but 12 / 8 is 1.5, so 8 stays and 12 follows. With ratio 1.4 the root is
// about 1.183: 10 / 7.53 is about 1.33, so both stay.
INSTANTIATE_TEST_SUITE_P(
    Ladders, GeometricLadder,
    testing::Values(
        Geometric{"OnTheLadder", 1, 2, 8, {{1, 2}, {2, 2}, {4, 2}, {8, 2}}},
        // 10 is less than sqrt(2) above 8, and takes its place.
        Geometric{"OffTheLadderNearALevel", 1, 2, 10, {{1, 2}, {2, 2}, {4, 2}, {10, 2}}},
        Geometric{"OffTheLadderPastTheRoot", 1, 2, 12, {{1, 2}, {2, 2}, {4, 2}, {8, 2}, {12, 2}}},
        // 0.3 x 3^2 comes out just below 2.7: that level is 2.7 missed by rounding.
        Geometric{"RoundingMissDropped", 0.3, 3, 2.7, {{0.3, 2}, {0.9, 2}, {2.7, 2}}},
        Geometric{"JustAboveALevel",
                  1,
                  2,
                  kJustAboveEight,
                  {{1, 2}, {2, 2}, {4, 2}, {kJustAboveEight, 2}}},
        // 21 replaces 20.66: no two levels 2 % apart.
        Geometric{"TwentyOneByOnePointFour",
                  1,
                  1.4,
                  21,
                  {{1, 2},
                   {1.4, 2},
                   {1.96, 2},
                   {2.744, 2},
                   {3.8416, 2},
                   {5.37824, 2},
                   {7.529536, 2},
                   {10.5413504, 2},
                   {14.75789056, 2},
                   {21, 2}}},
        Geometric{"FirstIsFinal", 5, 1.4, 5, {{5, 2}}},
        Geometric{"RatioOnePointFour",
                  1,
                  1.4,
                  10,
                  {{1, 2},
                   {1.4, 2},
                   {1.96, 2},
                   {2.744, 2},
                   {3.8416, 2},
                   {5.37824, 2},
                   {7.529536, 2},
                   {10, 2}}}),
    [](const testing::TestParamInfo<Geometric> &param) { return std::string(param.param.name); });

// The bounds follow from the replacing rule. If the final amplitude is less than the root above
// the last level, it takes that level's place, and its gap to the level before is the ratio times
// less than the root. Otherwise the last gap is at least the root.
TEST(GeometricLadder, NeighboursAreNeverCloserThanTheRootNorFartherThanRatioTimesRoot)
{
    std::mt19937_64 random(41);
    // Drawn as a power of ten, so that small first amplitudes come up as often as large ones.
    std::uniform_real_distribution<double> logFirst(-4, 1);
    std::uniform_real_distribution<double> ratioAbove(1.05, 3);
    // The number of ratios from first to final, rarely whole, so the ladder mostly has to adjust
    // its end. Even 10 x 3^12, about 5.3 million, stays clear of the amplitude limit.
    std::uniform_real_distribution<double> span(0, 12);
    for (int trial = 0; trial < 5000; ++trial) {
        const double first = std::pow(10.0, logFirst(random));
        const double ratio = ratioAbove(random);
        const double finalAmplitude = first * std::pow(ratio, span(random));
        LoadingPlan plan;
        ASSERT_FALSE(protocol::appendGeometricLadder(plan, first, ratio, finalAmplitude, 1));
        EXPECT_EQ(plan.stages.back().amplitude, finalAmplitude);
        // Levels keep 15 significant digits, so the bounds hold to that.
        const double slack = 1e-12;
        // Starts at the second stage. A final amplitude less than the root above the first must
        // leave a single stage, and then there is no gap to check.
        for (std::size_t i = 1; i < plan.stages.size(); ++i) {
            const double step = plan.stages[i].amplitude / plan.stages[i - 1].amplitude;
            EXPECT_GE(step, std::sqrt(ratio) * (1 - slack)) << first << " " << ratio << " " << i;
            EXPECT_LE(step, ratio * std::sqrt(ratio) * (1 + slack))
                << first << " " << ratio << " " << i;
        }
    }
}

// Guards RoundingMissDropped above: if this product were not below 2.7 in binary, that case would
// pass without testing a missed level.
TEST(GeometricLadder, TheRoundingCaseIsReal)
{
    EXPECT_LT(0.3 * std::pow(3.0, 2.0), 2.7);
}

TEST(MultiplesLadder, GivesEachMultiple)
{
    // The plan starts with a stage of its own, to show that the ladder is added after it and
    // replaces nothing.
    LoadingPlan plan{{{0.5, 1}}, ZeroOption::WithZero};
    ASSERT_FALSE(protocol::appendMultiplesLadder(plan, 2.5, 4, 3));
    EXPECT_EQ(plan.stages, (Stages{{0.5, 1}, {2.5, 3}, {5, 3}, {7.5, 3}, {10, 3}}));
}

// The call is kept as a function, so that one test can run generators whose arguments differ.
struct Refusal {
    const char *name;
    std::function<std::optional<GeneratorRefusal>(LoadingPlan &)> generate;
    GeneratorRefusal reason;
};

class GeneratorRefusals : public testing::TestWithParam<Refusal>
{
};

TEST_P(GeneratorRefusals, LeaveThePlanAsItWas)
{
    // Starts with a stage, so that both a cleared plan and a partly added ladder would show.
    LoadingPlan plan{{{3, 2}}, ZeroOption::WithoutZero};
    EXPECT_EQ(GetParam().generate(plan), GetParam().reason);
    EXPECT_EQ(plan.stages, (Stages{{3, 2}}));
}

Refusal linear(const char *name, const char *step, const char *finalAmplitude, std::int64_t cycles,
               GeneratorRefusal reason)
{
    // The lambda runs long after this helper has returned, so it captures by copy. For the texts
    // only the pointers are copied, so callers must pass strings that live on, such as literals.
    return {name,
            [=](LoadingPlan &plan) {
                return protocol::appendLinearLadder(plan, step, finalAmplitude, cycles);
            },
            reason};
}

Refusal geometric(const char *name, double first, double ratio, double finalAmplitude,
                  std::int64_t cycles, GeneratorRefusal reason)
{
    return {name,
            [=](LoadingPlan &plan) {
                return protocol::appendGeometricLadder(plan, first, ratio, finalAmplitude, cycles);
            },
            reason};
}

Refusal multiples(const char *name, double unit, std::int64_t lastMultiple, std::int64_t cycles,
                  GeneratorRefusal reason)
{
    return {name,
            [=](LoadingPlan &plan) {
                return protocol::appendMultiplesLadder(plan, unit, lastMultiple, cycles);
            },
            reason};
}

// Some inputs break two rules, and these cases fix which reason wins: a NaN ratio and a final
// amplitude of -10 are NotPositiveFinite, not RatioNotAboveOne or FirstAboveFinal.
// LinearManyCycles has just two levels, but 30,000,000 cycles each make too many rows together.
// MultiplesTooLarge goes over at its last multiple, 11 x 1e7.
INSTANTIATE_TEST_SUITE_P(
    Inputs, GeneratorRefusals,
    testing::Values(
        linear("LinearZeroStep", "0", "10", 1, GeneratorRefusal::NotPositiveFinite),
        linear("LinearNegativeStep", "-1", "10", 1, GeneratorRefusal::NotPositiveFinite),
        linear("LinearNaNStep", "nan", "10", 1, GeneratorRefusal::NotPositiveFinite),
        linear("LinearInfiniteFinal", "1", "1e999", 1, GeneratorRefusal::NotPositiveFinite),
        linear("LinearStepAboveFinal", "5", "4", 1, GeneratorRefusal::FirstAboveFinal),
        // Both texts are the same double; as written the step is the larger.
        linear("LinearStepAboveFinalInItsLastDigit", "0.30000000000000001", "0.3", 1,
               GeneratorRefusal::FirstAboveFinal),
        linear("LinearNoCycles", "1", "4", 0, GeneratorRefusal::TooFewCycles),
        linear("LinearTinyStep", "1e-300", "1", 1, GeneratorRefusal::TooManyRows),
        linear("LinearManyCycles", "1", "2", 30'000'000, GeneratorRefusal::TooManyRows),
        linear("LinearFinalTooLarge", "1e8", "2e8", 1, GeneratorRefusal::AmplitudeTooLarge),
        geometric("GeometricRatioOne", 1, 1, 10, 1, GeneratorRefusal::RatioNotAboveOne),
        geometric("GeometricRatioBelowOne", 1, 0.5, 10, 1, GeneratorRefusal::RatioNotAboveOne),
        geometric("GeometricNaNRatio", 1, kNaN, 10, 1, GeneratorRefusal::NotPositiveFinite),
        geometric("GeometricInfiniteRatio", 1, kInfinity, 10, 1,
                  GeneratorRefusal::NotPositiveFinite),
        geometric("GeometricZeroFirst", 0, 2, 10, 1, GeneratorRefusal::NotPositiveFinite),
        geometric("GeometricNegativeFinal", 1, 2, -10, 1, GeneratorRefusal::NotPositiveFinite),
        geometric("GeometricFirstAboveFinal", 11, 2, 10, 1, GeneratorRefusal::FirstAboveFinal),
        geometric("GeometricNoCycles", 1, 2, 10, -1, GeneratorRefusal::TooFewCycles),
        geometric("GeometricRatioBarelyAboveOne", 1, 1 + 1e-15, 10, 1,
                  GeneratorRefusal::TooManyRows),
        geometric("GeometricFinalTooLarge", 1, 2, 2e8, 1, GeneratorRefusal::AmplitudeTooLarge),
        multiples("MultiplesZeroUnit", 0, 3, 1, GeneratorRefusal::NotPositiveFinite),
        multiples("MultiplesNoMultiple", 1, 0, 1, GeneratorRefusal::NoMultiples),
        multiples("MultiplesNoCycles", 1, 3, 0, GeneratorRefusal::TooFewCycles),
        multiples("MultiplesTooMany", 1, 100'000'000, 1, GeneratorRefusal::TooManyRows),
        multiples("MultiplesTooLarge", 1e7, 11, 1, GeneratorRefusal::AmplitudeTooLarge)),
    [](const testing::TestParamInfo<Refusal> &param) { return std::string(param.param.name); });

} // namespace
