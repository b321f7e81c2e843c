#include "protocol/level_reached.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

struct ReachCase {
    const char *name;
    double end;
    double level;
    std::optional<int> decimals;
    bool reached;
};

class LevelReached : public testing::TestWithParam<ReachCase>
{
};

TEST_P(LevelReached, AsTheLevelIsWritten)
{
    const ReachCase &c = GetParam();
    EXPECT_EQ(protocol::levelReached(c.end, c.level, c.decimals), c.reached);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, LevelReached,
    testing::Values(
        ReachCase{"Above", 2.2, 15.0 / 7, 2, true}, ReachCase{"AsWritten", 2.14, 15.0 / 7, 2, true},
        ReachCase{"BelowAsWritten", 2.139, 15.0 / 7, 2, false},
        ReachCase{"ToSixDigits", 2.14286, 15.0 / 7, 9, true},
        ReachCase{"BelowSixDigits", 2.142856, 15.0 / 7, 9, false},
        // Auto writes 0.0000123454321 with its 9 decimals at most, 0.000012345, which is below its
        // 6 significant digits, 0.0000123454.
        ReachCase{"AtAutosLastDecimal", 0.000012345, 0.0000123454321, std::nullopt, true},
        ReachCase{"BelowAutosLastDecimal", 0.000012344, 0.0000123454321, std::nullopt, false},
        // With auto a plan may write the level with more decimals than its own 6 digits need.
        ReachCase{"AtMoreDecimalsOfAuto", 2.142857, 15.0 / 7, std::nullopt, true},
        // 0.3 with no decimals is written 0, which reaches nothing.
        ReachCase{"WrittenAsZero", 0.1, 0.3, 0, false}),
    [](const testing::TestParamInfo<ReachCase> &param) { return std::string(param.param.name); });

} // namespace
