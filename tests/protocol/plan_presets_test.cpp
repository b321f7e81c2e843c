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

struct ExpectedStage {
    const char *amplitude; // as the table writes it
    int cycles;
};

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
    ASSERT_NE(preset, nullptr);
    LoadingPlan plan{{}, ZeroOption::WithoutZero};
    ASSERT_FALSE(protocol::appendPreset(plan, *preset, c.values));

    std::vector<std::string> expected;
    for (const ExpectedStage &stage : c.stages) {
        expected.insert(expected.end(), std::size_t(stage.cycles), stage.amplitude);
    }
    const auto rows = expandedRows(plan, protocol::TimeMode::pointIndex());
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
        // Target 10, first 1: built back from the target by 1.4, from the first level at or
        // above 1.
        PresetCase{"fema461",
                   {10, 1},
                   {{"1.32810", 2},
                    {"1.85934", 2},
                    {"2.60308", 2},
                    {"3.64431", 2},
                    {"5.10204", 2},
                    {"7.14286", 2},
                    {"10.00000", 2}}},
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
        // Ultimate displacement 50 mm.
        PresetCase{"iso16670",
                   {50},
                   {{"10.00", 3}, {"20.00", 3}, {"30.00", 3}, {"40.00", 3}, {"50.00", 3}}},
        // Yield displacement 2.5 mm, up to 4 times it.
        PresetCase{"jgj101", {2.5, 4}, {{"2.50", 3}, {"5.00", 3}, {"7.50", 3}, {"10.00", 3}}}),
    [](const testing::TestParamInfo<PresetCase> &param) { return std::string(param.param.name); });

TEST(Presets, EachDescribesItselfAndItsValues)
{
    std::set<std::string_view> names;
    std::set<protocol::Message> titles;
    for (const protocol::Preset &preset : protocol::presets()) {
        EXPECT_TRUE(names.insert(preset.name).second) << preset.name;
        EXPECT_TRUE(titles.insert(preset.title).second) << preset.name;
        EXPECT_EQ(protocol::findPreset(preset.name), &preset);
        EXPECT_FALSE(preset.standard.empty() || preset.clause.empty()) << preset.name;
        ASSERT_FALSE(preset.values.empty()) << preset.name;
        EXPECT_EQ(preset.values[0].key, "reference") << preset.name;
        std::set<std::string_view> keys;
        for (const protocol::PresetValue &value : preset.values) {
            EXPECT_TRUE(keys.insert(value.key).second) << preset.name << " " << value.key;
        }
    }
    EXPECT_EQ(names.size(), 5U);
    EXPECT_EQ(protocol::findPreset("AISC341"), nullptr);
}

struct Refusal {
    const char *name;
    std::vector<double> values;
    GeneratorRefusal reason;
};

class PresetRefusals : public testing::TestWithParam<std::pair<const char *, Refusal>>
{
};

TEST_P(PresetRefusals, LeaveThePlanAsItWas)
{
    const auto &[name, refusal] = GetParam();
    LoadingPlan plan{{{1, 1}}, ZeroOption::WithZero};
    EXPECT_EQ(protocol::appendPreset(plan, *protocol::findPreset(name), refusal.values),
              refusal.reason);
    EXPECT_EQ(plan.stages.size(), 1U);
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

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
        return std::string(param.param.first) + "_" + param.param.second.name;
    });

} // namespace
