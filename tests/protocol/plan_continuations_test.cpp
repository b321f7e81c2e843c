#include "protocol/plan_presets.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using protocol::GeneratorRefusal;
using protocol::LoadingPlan;
using protocol::Stage;

struct ContinuationCase {
    const char *name;
    std::vector<double> values;
    double until;
    // The stages after the standard's own table, or the table cut short when `until` is below
    // its end (then `past` is empty and `kept` the number of the table's stages kept).
    std::vector<Stage> past;
    std::size_t kept = 0;
};

class PresetContinuations : public testing::TestWithParam<ContinuationCase>
{
};

TEST_P(PresetContinuations, GoOnAsTheStandardSaysUpToAndIncludingTheEnd)
{
    const ContinuationCase &c = GetParam();
    const protocol::Preset &preset = *protocol::findPreset(c.name);
    LoadingPlan table;
    ASSERT_FALSE(protocol::appendPreset(table, preset, c.values));
    LoadingPlan carried;
    ASSERT_FALSE(protocol::appendPreset(carried, preset, c.values, c.until));

    const std::size_t kept = c.past.empty() ? c.kept : table.stages.size();
    ASSERT_EQ(carried.stages.size(), kept + c.past.size());
    for (std::size_t i = 0; i < kept; ++i) {
        EXPECT_EQ(carried.stages[i], table.stages[i]) << i;
    }
    for (std::size_t i = 0; i < c.past.size(); ++i) {
        const Stage &got = carried.stages[kept + i];
        EXPECT_DOUBLE_EQ(got.amplitude, c.past[i].amplitude) << i;
        EXPECT_EQ(got.cycles, c.past[i].cycles) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Standards, PresetContinuations,
    testing::Values(
        // Drift in radians: +0.01 rad a level, 2 cycles each.
        ContinuationCase{"aisc341", {1}, 0.06, {{0.05, 2}, {0.06, 2}}},
        // (0.04 + 2 x 0.01) x 3000 is 180 to within rounding: 180 is a level.
        ContinuationCase{"aisc341", {3000}, 180, {{150, 2}, {180, 2}}},
        ContinuationCase{"aisc341", {1}, 0.0125, {}, 4},
        // +0.3 of the target a level, 2 cycles each.
        ContinuationCase{"fema461", {10, 1}, 16, {{13, 2}, {16, 2}}},
        // Primaries +0.5 Δ, each followed by 2 trailing cycles at 75 %.
        ContinuationCase{"curee", {10}, 30, {{25, 1}, {18.75, 2}, {30, 1}, {22.5, 2}}},
        // +20 % of Δu a level, 3 cycles each; 95 is not reached by 100.
        ContinuationCase{"iso16670", {50}, 95, {{60, 3}, {70, 3}, {80, 3}, {90, 3}}},
        // 0.625, 1.25, 2.5, 3.75 and 5 once, then 10 and 20 three times.
        ContinuationCase{"iso16670", {50}, 25, {}, 7},
        ContinuationCase{"jgj101", {2.5, 10}, 7.5, {}, 3}),
    [](const testing::TestParamInfo<ContinuationCase> &param) {
        return std::string(param.param.name) + "_" + std::to_string(param.index);
    });

TEST(PresetContinuations, AnEndBelowTheFirstLevelIsRefused)
{
    for (const protocol::Preset &preset : protocol::presets()) {
        std::vector<double> values(preset.values.size(), 10);
        values[0] = 100;
        LoadingPlan plan({{1, 1}}, protocol::ZeroOption::WithZero);
        EXPECT_EQ(protocol::appendPreset(plan, preset, values, 0.01),
                  GeneratorRefusal::UntilBelowFirst)
            << preset.name;
        EXPECT_EQ(plan.stages.size(), 1U) << preset.name;
    }
}

struct UntilCase {
    const char *name;
    const char *preset;
    std::vector<double> values;
    std::optional<int> decimals;
    double until;
    std::size_t stages; // none: refused as below the first level
    double last = 0; // the last stage's amplitude, worked out by hand to 15 digits as plans keep it
};

class UntilAsWritten : public testing::TestWithParam<UntilCase>
{
};

TEST_P(UntilAsWritten, ReachesALevelCopiedFromTheOutput)
{
    const UntilCase &c = GetParam();
    LoadingPlan plan;
    plan.decimals = c.decimals;
    const auto refusal =
        protocol::appendPreset(plan, *protocol::findPreset(c.preset), c.values, c.until);
    if (c.stages == 0) {
        EXPECT_EQ(refusal, GeneratorRefusal::UntilBelowFirst);
        EXPECT_TRUE(plan.stages.empty());
        return;
    }
    ASSERT_FALSE(refusal);
    ASSERT_EQ(plan.stages.size(), c.stages);
    EXPECT_DOUBLE_EQ(plan.stages.back().amplitude, c.last);
}

// FEMA 461 with Δm 3 and Δ0 0.15 has the levels 3 x (5/7)^k, k = 9, ..., 0: 0.145201, ...,
// 1.530612 (75/49), 2.142857 (15/7) and 3, written with 6 decimals by auto.
INSTANTIATE_TEST_SUITE_P(
    Presets, UntilAsWritten,
    testing::Values(
        UntilCase{
            "PrintedLevelKept", "fema461", {3, 0.15}, std::nullopt, 2.142857, 9, 2.14285714285714},
        UntilCase{
            "SixDigitsKept", "fema461", {3, 0.15}, std::nullopt, 2.14286, 9, 2.14285714285714},
        UntilCase{"JustBelowNotReached",
                  "fema461",
                  {3, 0.15},
                  std::nullopt,
                  2.14285,
                  8,
                  1.53061224489796},
        UntilCase{"PrintedFirstAccepted",
                  "fema461",
                  {3, 0.15},
                  std::nullopt,
                  0.145201,
                  1,
                  0.145200774741153},
        UntilCase{"JustBelowFirstRefused", "fema461", {3, 0.15}, std::nullopt, 0.1452, 0},
        UntilCase{"TwoDecimalsKept", "fema461", {3, 0.15}, 2, 2.14, 9, 2.14285714285714},
        UntilCase{"TwoDecimalsJustBelow", "fema461", {3, 0.15}, 2, 2.13, 8, 1.53061224489796},
        UntilCase{"TwoDecimalsFirstAccepted", "fema461", {3, 0.15}, 2, 0.15, 1, 0.145200774741153},
        // Past 0.04 x 0.3333 the levels rise by 0.003333: 0.016665, 0.019998, 0.023331, which
        // 3 decimals write as 0.023.
        UntilCase{"ContinuationAsWritten", "aisc341", {0.3333}, 3, 0.023, 11, 0.023331},
        UntilCase{
            "ContinuationToSixDigits", "aisc341", {0.3333}, std::nullopt, 0.023, 10, 0.019998},
        // 1.02, the third multiple of 0.34, is written 1.0 with one decimal.
        UntilCase{"MultipleAsWritten", "jgj101", {0.34, 10}, 1, 1.0, 3, 1.02},
        UntilCase{"MultipleToSixDigits", "jgj101", {0.34, 10}, std::nullopt, 1.0, 2, 0.68}),
    [](const testing::TestParamInfo<UntilCase> &param) { return std::string(param.param.name); });

TEST(PresetContinuations, AnEndPastAnyPlansRowsIsRefusedForItsRows)
{
    LoadingPlan plan;
    EXPECT_EQ(protocol::appendPreset(plan, *protocol::findPreset("iso16670"), {{1.0}}, 1e12),
              GeneratorRefusal::TooManyRows);
    EXPECT_TRUE(plan.stages.empty());
}

// The catalogue words every note in both languages; each preset has notes of its own.
TEST(PresetContinuations, EachPresetSaysWhatItsReferenceIsAndHowItGoesOn)
{
    std::set<protocol::Message> notes;
    for (const protocol::Preset &preset : protocol::presets()) {
        EXPECT_TRUE(notes.insert(preset.referenceNote).second) << preset.name;
        EXPECT_TRUE(notes.insert(preset.continuationNote).second) << preset.name;
    }
}

} // namespace
