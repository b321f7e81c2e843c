/*
 * Checks the two series, times and amplitudes, that generateProtocol makes from a cycle count, a
 * level step, a final level and a zero option. The cases treat the series as separate: times count
 * up to a total worked out from the cycle count as entered, while amplitudes come from whole
 * levels and whole cycles, so their lengths may differ. protocolRefusal is tested beside it:
 * inputs it refuses must also generate nothing.
 */
#include "protocol/loading_protocol.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using protocol::generateProtocol;
using protocol::kMaxProtocolRows;
using protocol::ProtocolInputs;
using protocol::ProtocolRefusal;
using protocol::protocolRefusal;
using protocol::ZeroOption;
using Texts = std::vector<std::string>;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Both ends are included, so the list has last + 1 texts: countingTimes(4) is 0, 1, 2, 3, 4.
Texts countingTimes(int last)
{
    Texts times;
    for (int t = 0; t <= last; ++t) {
        times.push_back(std::to_string(t));
    }
    return times;
}

// count must not exceed the size of the list; the tests assert the size before they call this or
// tail.
Texts head(const Texts &texts, std::size_t count)
{
    return {texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(count)};
}

Texts tail(const Texts &texts, std::size_t count)
{
    return {texts.end() - static_cast<std::ptrdiff_t>(count), texts.end()};
}

TEST(ZeroOptionText, OnlyTheExactTextsAreRecognised)
{
    EXPECT_EQ(protocol::zeroOptionFromText("是"), ZeroOption::WithZero);
    EXPECT_EQ(protocol::zeroOptionFromText("否"), ZeroOption::WithoutZero);
    for (const char *text : {"是 ", " 是", "yes", "", "否否"}) {
        EXPECT_EQ(protocol::zeroOptionFromText(text), ZeroOption::Unrecognised) << text;
    }
}

TEST(GenerateProtocol, DefaultsWithZeroReturnToZeroAfterEveryPeak)
{
    // 100 / 10 gives 10 levels of 2 cycles, and with zeros a cycle takes 4 rows (peak, 0, negative
    // peak, 0): 10 x 2 x 4 = 80 rows after the starting 0.
    const auto protocol = generateProtocol({2, 10, 100, ZeroOption::WithZero});
    EXPECT_EQ(protocol.times, countingTimes(80));
    ASSERT_EQ(protocol.amplitudes.size(), 81U);
    EXPECT_EQ(head(protocol.amplitudes, 10), (Texts{"0.00", "10.00", "0.00", "-10.00", "0.00",
                                                    "10.00", "0.00", "-10.00", "0.00", "20.00"}));
    EXPECT_EQ(tail(protocol.amplitudes, 4), (Texts{"100.00", "0.00", "-100.00", "0.00"}));
}

TEST(GenerateProtocol, DefaultsWithoutZeroGoStraightFromPeakToPeak)
{
    // Without zeros a cycle is just its 2 peaks, so 10 x 2 x 2 = 40 rows follow the starting 0.
    const auto protocol = generateProtocol({2, 10, 100, ZeroOption::WithoutZero});
    EXPECT_EQ(protocol.times, countingTimes(40));
    ASSERT_EQ(protocol.amplitudes.size(), 41U);
    EXPECT_EQ(head(protocol.amplitudes, 6),
              (Texts{"0.00", "10.00", "-10.00", "10.00", "-10.00", "20.00"}));
    EXPECT_EQ(tail(protocol.amplitudes, 2), (Texts{"100.00", "-100.00"}));
}

TEST(GenerateProtocol, UnrecognisedOptionGivesNothing)
{
    const auto protocol = generateProtocol({2, 10, 100, ZeroOption::Unrecognised});
    EXPECT_TRUE(protocol.times.empty());
    EXPECT_TRUE(protocol.amplitudes.empty());
    // An unrecognised option gives empty series without a refusal, even with numbers this extreme,
    // so empty output alone does not mean that the inputs were refused.
    EXPECT_FALSE(protocolRefusal({1e308, 1e-300, 1e300, ZeroOption::Unrecognised}));
}

struct Case {
    const char *name;
    ProtocolInputs inputs;
    Texts times;
    Texts amplitudes;
};

class GenerateProtocolCases : public testing::TestWithParam<Case>
{
};

TEST_P(GenerateProtocolCases, GivesBothSeries)
{
    const Case &c = GetParam();
    ASSERT_FALSE(protocolRefusal(c.inputs));
    const auto protocol = generateProtocol(c.inputs);
    EXPECT_EQ(protocol.times, c.times);
    EXPECT_EQ(protocol.amplitudes, c.amplitudes);
}

// The last time is N x final / step x 4 with zeros, or x 2 without, cut down to a whole number.
// FinalBelowStep: 2 x 5 / 10 x 4 = 4, yet no whole level fits, so five times stand beside one
// amplitude. InexactDecimals: the total is cut to 11 and the levels to 2, which leaves 1 + 2 x 4 =
// 9 amplitudes. FractionalCycles: 1.5 x 2 x 2 = 6, but 2 levels of 1 whole cycle give 5
// amplitudes.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, GenerateProtocolCases,
    testing::Values(
        Case{"FinalBelowStep", {2, 10, 5, ZeroOption::WithZero}, countingTimes(4), {"0.00"}},
        Case{"TimeBelowOne", {0.1, 10, 1, ZeroOption::WithZero}, {"0"}, {"0.00"}},
        // 0.3 / 0.1 is just under 3 and 1.2 / 0.1 just under 12.
        Case{"InexactDecimals",
             {1, 0.1, 0.3, ZeroOption::WithZero},
             countingTimes(11),
             {"0.00", "0.10", "0.00", "-0.10", "0.00", "0.20", "0.00", "-0.20", "0.00"}},
        Case{"HalvesRoundAwayFromZero",
             {1, 0.125, 0.25, ZeroOption::WithoutZero},
             countingTimes(4),
             {"0.00", "0.13", "-0.13", "0.25", "-0.25"}},
        // T uses N as entered, the cycle loop only its whole cycles.
        Case{"FractionalCycles",
             {1.5, 10, 20, ZeroOption::WithoutZero},
             countingTimes(6),
             {"0.00", "10.00", "-10.00", "20.00", "-20.00"}},
        Case{"NoWholeCycle", {0.5, 1, 3, ZeroOption::WithZero}, countingTimes(6), {"0.00"}},
        Case{"TinyStepRoundsToZeroWithoutSign",
             {1, 0.001, 0.002, ZeroOption::WithoutZero},
             countingTimes(4),
             {"0.00", "0.00", "0.00", "0.00", "0.00"}},
        Case{"InfiniteStepGivesOneRow", {2, kInfinity, 100, ZeroOption::WithZero}, {"0"}, {"0.00"}},
        // 2^1000 levels of no whole cycle: the level loop must not run at all.
        Case{"FewTimesEndlessLevels",
             {std::ldexp(1.0, -1000), 1, std::ldexp(1.0, 1000), ZeroOption::WithZero},
             countingTimes(4),
             {"0.00"}}),
    [](const testing::TestParamInfo<Case> &param) { return std::string(param.param.name); });

TEST(GenerateProtocol, ExactDecimalStepGivesEqualSeries)
{
    const auto protocol = generateProtocol({2, 0.1, 1, ZeroOption::WithZero});
    EXPECT_EQ(protocol.times.size(), 81U);
    EXPECT_EQ(protocol.amplitudes.size(), 81U);
    // 1 / 0.1 is exactly 10 in doubles, so no level is lost here. The 20th and last cycle fills
    // rows 77 to 80, and row 77 is its positive peak.
    EXPECT_EQ(protocol.amplitudes[77], "1.00");
}

TEST(ProtocolRowLimit, ExactlyAtTheLimitIsGenerated)
{
    // 1 + 2 * 16383 * 1 rows in each series.
    const ProtocolInputs inputs{16383, 1, 1, ZeroOption::WithoutZero};
    ASSERT_FALSE(protocolRefusal(inputs));
    const auto protocol = generateProtocol(inputs);
    EXPECT_EQ(protocol.times.size(), std::size_t(kMaxProtocolRows));
    EXPECT_EQ(protocol.amplitudes.size(), std::size_t(kMaxProtocolRows));
    EXPECT_EQ(protocol.times.back(), "32766");
    EXPECT_EQ(protocol.amplitudes.back(), "-1.00");
}

TEST(ProtocolRowLimit, OneRowOverIsRefused)
{
    // T = 32767 gives 32,768 times, one more than a list can hold.
    const ProtocolInputs inputs{16383.5, 1, 1, ZeroOption::WithoutZero};
    // The times alone go over: 16383 whole cycles would still give 32,767 amplitudes, so the
    // longer series decides.
    EXPECT_EQ(protocolRefusal(inputs), ProtocolRefusal::TooManyRows);
    EXPECT_TRUE(generateProtocol(inputs).times.empty());
}

struct Refusal {
    const char *name;
    ProtocolInputs inputs;
    ProtocolRefusal reason;
};

class ProtocolRefusals : public testing::TestWithParam<Refusal>
{
};

// Some of these row counts are so large that finding the refusal by counting rows one by one would
// hang the test.
TEST_P(ProtocolRefusals, AreFoundAtOnceAndGenerateNothing)
{
    const Refusal &r = GetParam();
    EXPECT_EQ(protocolRefusal(r.inputs), r.reason);
    const auto protocol = generateProtocol(r.inputs);
    EXPECT_TRUE(protocol.times.empty());
    EXPECT_TRUE(protocol.amplitudes.empty());
}

// NotFinite concerns the computed total, not the inputs: 1e308 x 10 levels overflows and infinity
// / infinity is NaN, while an infinite step with a finite final is accepted among the edge cases
// above. 100 / 1e-300 is still a finite 1e302, so TinyStep is TooManyRows.
INSTANTIATE_TEST_SUITE_P(HugeInputs, ProtocolRefusals,
                         testing::Values(Refusal{"HugeCycleCount",
                                                 {1e308, 10, 100, ZeroOption::WithZero},
                                                 ProtocolRefusal::NotFinite},
                                         Refusal{"TinyStep",
                                                 {2, 1e-300, 100, ZeroOption::WithZero},
                                                 ProtocolRefusal::TooManyRows},
                                         Refusal{"InfiniteFinal",
                                                 {2, 10, kInfinity, ZeroOption::WithoutZero},
                                                 ProtocolRefusal::NotFinite},
                                         Refusal{"InfiniteStepAndFinal",
                                                 {2, kInfinity, kInfinity, ZeroOption::WithZero},
                                                 ProtocolRefusal::NotFinite},
                                         Refusal{"ManyCyclesTinyStep",
                                                 {1e6, 1e-6, 1, ZeroOption::WithZero},
                                                 ProtocolRefusal::TooManyRows}),
                         [](const testing::TestParamInfo<Refusal> &param) {
                             return std::string(param.param.name);
                         });

} // namespace
