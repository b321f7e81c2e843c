/*
 * Tests the presets that turn one or two values, such as a storey height, into the stages of a
 * loading plan. findPreset looks a preset up by name, and appendPreset adds its stages to a plan
 * or returns the reason for refusing. The table tests expand the resulting plan and compare the
 * written peaks, while the fema461 tests look at the stages directly. The others check that the
 * presets describe themselves consistently and that a refusal leaves the plan's stages in place.
 */
#include "expanded_rows.h"
#include "protocol/plan_presets.h"

#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

using protocol::GeneratorRefusal;
using protocol::LoadingPlan;
using protocol::ZeroOption;

// The amplitude is kept as text so that the number of decimals is tested along with the value.
struct ExpectedStage {
    const char *amplitude; // as the table writes it
    int cycles;
};

// name is passed to findPreset and also names the test, so it must be the preset's exact name.
struct PresetCase {
    const char *name;
    std::vector<double> values;
    std::vector<ExpectedStage> stages;
};

class PresetTables : public testing::TestWithParam<PresetCase>
{
};

// Without returns to zero every cycle is two rows, peak then trough, so the expansion shows each
// cycle's amplitude in turn.
TEST_P(PresetTables, ExpandToTheirStandardsTable)
{
    const PresetCase &c = GetParam();
    const protocol::Preset *preset = protocol::findPreset(c.name);
    // Ends the test here, before the pointer is dereferenced.
    ASSERT_NE(preset, nullptr);
    LoadingPlan plan{{}, ZeroOption::WithoutZero};
    ASSERT_FALSE(protocol::appendPreset(plan, *preset, c.values));

    // Each stage is written out once per cycle, so 11.25 with 6 cycles becomes six entries. That
    // way the comparison covers order and repetition as well as the levels.
    std::vector<std::string> expected;
    for (const ExpectedStage &stage : c.stages) {
        expected.insert(expected.end(), std::size_t(stage.cycles), stage.amplitude);
    }
    const auto rows = expandedRows(plan, protocol::TimeMode::pointIndex());
    // One start row, then a peak and a trough per cycle. The loop relies on this count: with an
    // odd number of rows, rows[row + 1] stays in range.
    ASSERT_EQ(rows.size(), 1 + 2 * expected.size());
    std::vector<std::string> peaks;
    for (std::size_t row = 1; row < rows.size(); row += 2) {
        peaks.push_back(rows[row].second);
        EXPECT_EQ(rows[row + 1].second, "-" + rows[row].second) << row;
    }
    EXPECT_EQ(peaks, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Standards, PresetTables,
    testing::Values(
        // Storey height 3000 mm.
        PresetCase{"aisc341",
                   {3000},
                   {{"11.25", 6},
                    {"15.00", 6},
                    {"22.50", 6},
                    {"30.00", 4},
                    {"45.00", 2},
                    {"60.00", 2},
                    {"90.00", 2},
                    {"120.00", 2}}},
        // Target 10, first 1: 10 x (5/7)^k for k = 7, ..., 0, from the level nearest 1 on a log
        // scale (0.948645 is 5.4 % below it, 1.328103 32.8 % above).
        PresetCase{"fema461",
                   {10, 1},
                   {{"0.948645", 2},
                    {"1.328103", 2},
                    {"1.859344", 2},
                    {"2.603082", 2},
                    {"3.644315", 2},
                    {"5.102041", 2},
                    {"7.142857", 2},
                    {"10.000000", 2}}},
        // Reference deformation 40 mm.
        PresetCase{"curee",
                   {40},
                   {{"2.00", 6},
                    {"3.00", 1},
                    {"2.25", 6},
                    {"4.00", 1},
                    {"3.00", 6},
                    {"8.00", 1},
                    {"6.00", 3},
                    {"12.00", 1},
                    {"9.00", 3},
                    {"16.00", 1},
                    {"12.00", 2},
                    {"28.00", 1},
                    {"21.00", 2},
                    {"40.00", 1},
                    {"30.00", 2},
                    {"60.00", 1},
                    {"45.00", 2},
                    {"80.00", 1},
                    {"60.00", 2}}},
        // Ultimate displacement 100, so that each level is its share of Δu in per cent: single
        // cycles at 1.25, 2.5, 5, 7.5 and 10 %, then 3 cycles at 20, 40, 60, 80 and 100 %.
        PresetCase{"iso16670",
                   {100},
                   {{"1.25", 1},
                    {"2.50", 1},
                    {"5.00", 1},
                    {"7.50", 1},
                    {"10.00", 1},
                    {"20.00", 3},
                    {"40.00", 3},
                    {"60.00", 3},
                    {"80.00", 3},
                    {"100.00", 3}}},
        // Yield displacement 2.5 mm, up to 4 times it.
        PresetCase{"jgj101", {2.5, 4}, {{"2.50", 3}, {"5.00", 3}, {"7.50", 3}, {"10.00", 3}}}),
    [](const testing::TestParamInfo<PresetCase> &param) { return std::string(param.param.name); });

// levels is k + 1, since the target itself is a level: 1.96 starts at k = 2 and has 3.
struct FemaStart {
    const char *name;
    double target;
    double first;
    double firstLevel; // target x (5/7)^k, worked out by hand to 15 digits as plans keep it
    std::size_t levels;
};

class FemaStarts : public testing::TestWithParam<FemaStart>
{
};

TEST_P(FemaStarts, AtTheLevelNearestTheFirstAmplitudeOnALogScale)
{
    const FemaStart &c = GetParam();
    LoadingPlan plan;
    ASSERT_FALSE(
        protocol::appendPreset(plan, *protocol::findPreset("fema461"), {{c.target, c.first}}));
    ASSERT_EQ(plan.stages.size(), c.levels);
    // The first level is computed, so EXPECT_DOUBLE_EQ allows it a few units in the last place.
    // The last level must be the target exactly as given.
    EXPECT_DOUBLE_EQ(plan.stages.front().amplitude, c.firstLevel);
    EXPECT_EQ(plan.stages.back().amplitude, c.target);
    for (const protocol::Stage &stage : plan.stages) {
        EXPECT_EQ(stage.cycles, 2);
    }
}

// On a log scale the nearest level is the one with the smallest ratio to the first amplitude, not
// the smallest difference. MidwayTakesTheSmaller lies a hair above the midpoint and still expects
// 1, while 1.18322 expects 1.4, so a tie has to be recognised with some tolerance. A first
// amplitude equal to the target is allowed and gives a single stage.
INSTANTIATE_TEST_SUITE_P(
    Fema461, FemaStarts,
    testing::Values(
        // The standard's own example: 3.099 / 1.4^9 is 0.1499924, just below 0.15.
        FemaStart{"TablesExample", 3.099, 0.15, 0.149992400307611, 10},
        // 0.145201 is 3.2 % below 0.15 and 0.203281 35.5 % above it.
        FemaStart{"NearerBelow", 3, 0.15, 0.145200774741153, 10},
        // 1.96 / 1.4^2 is 1 exactly.
        FemaStart{"OnALevel", 1.96, 1, 1, 3},
        // √1.4 is midway between 1.4 and 1 on a log scale; this is it to 16 digits, a hair above.
        FemaStart{"MidwayTakesTheSmaller", 1.4, 1.183215956619924, 1, 2},
        FemaStart{"PastMidwayTakesTheLarger", 1.4, 1.18322, 1.4, 1},
        FemaStart{"AtTheTarget", 3.099, 3.099, 3.099, 1}),
    [](const testing::TestParamInfo<FemaStart> &param) { return std::string(param.param.name); });

// insert(...).second is false for a value already in the set, which is how duplicate names, titles
// and keys are found. Keys need to be unique only within their own preset.
TEST(Presets, EachDescribesItselfAndItsValues)
{
    std::set<std::string_view> names;
    std::set<protocol::Message> titles;
    for (const protocol::Preset &preset : protocol::presets()) {
        EXPECT_TRUE(names.insert(preset.name).second) << preset.name;
        EXPECT_TRUE(titles.insert(preset.title).second) << preset.name;
        // Compares addresses: findPreset must return the very object in the list, not a copy.
        EXPECT_EQ(protocol::findPreset(preset.name), &preset);
        EXPECT_FALSE(preset.standard.empty() || preset.clause.empty()) << preset.name;
        ASSERT_FALSE(preset.values.empty()) << preset.name;
        EXPECT_EQ(preset.values[0].key, "reference") << preset.name;
        std::set<std::string_view> keys;
        for (const protocol::PresetValue &value : preset.values) {
            EXPECT_TRUE(keys.insert(value.key).second) << preset.name << " " << value.key;
        }
    }
    // Adding or removing a preset means changing this count.
    EXPECT_EQ(names.size(), 5U);
    // The lookup is case-sensitive, so the upper-case name finds nothing.
    EXPECT_EQ(protocol::findPreset("AISC341"), nullptr);
}

struct Refusal {
    const char *name;
    std::vector<double> values;
    GeneratorRefusal reason;
};

// The pair holds the preset's name and then the refused values, so one suite can cover several
// presets.
class PresetRefusals : public testing::TestWithParam<std::pair<const char *, Refusal>>
{
};

// The plan starts with one stage of its own; after the refusal it must still have just that one,
// with no part of the preset added.
TEST_P(PresetRefusals, LeaveThePlanAsItWas)
{
    const auto &[name, refusal] = GetParam();
    LoadingPlan plan{{{1, 1}}, ZeroOption::WithZero};
    EXPECT_EQ(protocol::appendPreset(plan, *protocol::findPreset(name), refusal.values),
              refusal.reason);
    EXPECT_EQ(plan.stages.size(), 1U);
}

// Infinity is greater than 0, so a check for positive values alone would let it through.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Some values pass the first checks and fail later. A height of 3e10 is positive and finite, but
// its top level would be 3e10 x 0.04 = 1.2e9, too large an amplitude. For jgj101 the second value
// is the number of levels, so 4.5 is not whole, 0 leaves no levels, and 1e12 is whole but would
// make too many rows.
INSTANTIATE_TEST_SUITE_P(
    Values, PresetRefusals,
    testing::Values(
        std::pair{"aisc341", Refusal{"NoValue", {}, GeneratorRefusal::WrongValueCount}},
        std::pair{"aisc341", Refusal{"ZeroHeight", {0}, GeneratorRefusal::NotPositiveFinite}},
        std::pair{"aisc341",
                  Refusal{"InfiniteHeight", {kInfinity}, GeneratorRefusal::NotPositiveFinite}},
        std::pair{"aisc341", Refusal{"HugeHeight", {3e10}, GeneratorRefusal::AmplitudeTooLarge}},
        std::pair{"iso16670", Refusal{"ExtraValue", {1, 2}, GeneratorRefusal::WrongValueCount}},
        std::pair{"fema461",
                  Refusal{"FirstAboveTarget", {10, 11}, GeneratorRefusal::FirstAboveFinal}},
        std::pair{"fema461", Refusal{"NoFirst", {10}, GeneratorRefusal::WrongValueCount}},
        std::pair{"jgj101", Refusal{"HalfMultiple", {2.5, 4.5}, GeneratorRefusal::NotWhole}},
        std::pair{"jgj101", Refusal{"ZeroMultiple", {2.5, 0}, GeneratorRefusal::NoMultiples}},
        std::pair{
            "jgj101",
            Refusal{"InfiniteMultiple", {2.5, kInfinity}, GeneratorRefusal::NotPositiveFinite}},
        std::pair{"jgj101",
                  Refusal{"EndlessMultiples", {2.5, 1e12}, GeneratorRefusal::TooManyRows}},
        std::pair{"jgj101",
                  Refusal{"NegativeYield", {-2.5, 4}, GeneratorRefusal::NotPositiveFinite}}),
    [](const testing::TestParamInfo<std::pair<const char *, Refusal>> &param) {
        // Joins both names, as in aisc341_NoValue, because the preset's name alone would repeat.
        return std::string(param.param.first) + "_" + param.param.second.name;
    });

} // namespace
