/*
 * Runs tessarin-cli with plan options and checks what it refuses and what it writes. Two
 * table-driven groups share one case type: the first expects status 2 for options that are
 * malformed or do not fit together, the second status 1 for well-formed options whose plan cannot
 * be written as asked. Both aim the run at the earlier export, look for fragments of the message
 * and then check that the export is unchanged. The remaining tests compare accepted plans with
 * rows worked out by hand.
 */
#include "cli_fixture.h"
#include "protocol/plan_rows.h"
#include "protocol/table_writer.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct OptionError {
    const char *name;
    Arguments arguments;
    // Fragments that must each occur somewhere in the error output; their order is not checked.
    std::vector<std::string> named;
};

class CliPlanOptionErrors : public CliTest, public testing::WithParamInterface<OptionError>
{
};

TEST_P(CliPlanOptionErrors, NameTheOptionAndWriteNothing)
{
    // The output option goes in first and the case's arguments follow. SummaryToAFile relies on
    // it: --summary is refused there because of the --output added here.
    Arguments arguments{"--output", m_existing.string()};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const ProcessResult run = runCli(arguments);
    EXPECT_EQ(run.exitStatus, 2) << run.err;
    for (const std::string &named : GetParam().named) {
        EXPECT_NE(run.err.find(named), std::string::npos) << named << " not in:\n" << run.err;
    }
    expectExistingUnchanged();
}

// Two cases turn on the limit of nine decimals for times. 1/1024 is 0.0009765625, ten decimals, so
// the message offers 0.000976563; the interval 0.0000000015 also has ten and is answered with
// 0.000000002. Cases without --time count points, where options that need seconds, such as --shape
// sine or --max-speed, are refused.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CliPlanOptionErrors,
    testing::Values(
        OptionError{"TenDecimals",
                    {"--preset", "iso16670", "--reference", "5", "--decimals", "10"},
                    {"--decimals", "“10”", "auto 或 0 到 9"}},
        OptionError{"NegativeDecimals",
                    {"--preset", "iso16670", "--reference", "5", "--decimals", "-1"},
                    {"--decimals", "“-1”"}},
        OptionError{"UntilBelowTheFirstLevel",
                    {"--preset", "aisc341", "--reference", "1", "--until", "0.001"},
                    {"--until 0.001", "结束幅值小于预设的第一级幅值"}},
        OptionError{"UntilForALadder", {"--until", "50"}, {"--until", "--ladder linear"}},
        OptionError{"UnitWithASeparator", {"--unit", "m,m"}, {"--unit", "“m,m”", "逗号"}},
        OptionError{"TimeDecimalsForPointNumbers",
                    {"--preset", "aisc341", "--reference", "1", "--time-decimals", "4"},
                    {"--time-decimals", "以秒计"}},
        // Every cycle with returns to zero already ends at 0.
        OptionError{"EndAtZeroWithReturns", {"--end-at-zero"}, {"--end-at-zero", "--zero 是"}},
        OptionError{"EndAtZeroWithReturnsOfAPreset",
                    {"--preset", "iso16670", "--reference", "5", "--zero", "with", "--end-at-zero"},
                    {"--end-at-zero", "每个循环已止于 0"}},
        // The unit is written in the header and nowhere else.
        OptionError{"UnitWithoutAHeader",
                    {"--unit", "mm", "--format", "tsv"},
                    {"--unit", "（--format tsv）"}},
        OptionError{"UnitWithTheHeaderLeftOut",
                    {"--unit", "mm", "--no-header"},
                    {"--unit", "（--no-header）"}},
        OptionError{"UnknownDirection",
                    {"--first-direction", "sideways"},
                    {"--first-direction", "“sideways”", "push、pull"}},
        // Commands sampled, shaped, stepped and checked for speed.
        OptionError{"IntervalOfZero",
                    {"--time", "rate:1", "--sample-interval", "0"},
                    {"--sample-interval", "“0”", "不是大于0的数"}},
        OptionError{"RateNotFinite",
                    {"--time", "rate:1", "--sample-rate", "inf"},
                    {"--sample-rate", "“inf”"}},
        OptionError{"IntervalAndRate",
                    {"--time", "rate:1", "--sample-interval", "0.01", "--sample-rate", "100"},
                    {"--sample-interval", "--sample-rate", "不能同时使用"}},
        OptionError{"RateNeedingTenDecimals",
                    {"--time", "rate:1", "--sample-rate", "1024"},
                    {"--sample-rate 1024", "1/1024", "超过 9 位小数", "0.000976563"}},
        OptionError{"IntervalNeedingTenDecimals",
                    {"--time", "period:10", "--sample-interval", "0.0000000015"},
                    {"--sample-interval 0.0000000015", "0.000000002"}},
        OptionError{"SamplingPointNumbers",
                    {"--sample-interval", "0.1"},
                    {"--sample-interval", "只用于以秒计的时间"}},
        OptionError{"SinePointNumbers", {"--shape", "sine"}, {"--shape sine", "以秒计"}},
        OptionError{"UnknownShape", {"--shape", "square"}, {"--shape", "“square”", "triangle"}},
        OptionError{"StepOfZero", {"--max-step", "0"}, {"--max-step", "“0”"}},
        OptionError{"SpeedOfZero", {"--time", "rate:1", "--max-speed", "-1"}, {"--max-speed"}},
        OptionError{"SpeedOfPointNumbers", {"--max-speed", "5"}, {"--max-speed", "以秒计"}},
        OptionError{"StepWhileSampling",
                    {"--time", "rate:1", "--sample-rate", "100", "--max-step", "0.5"},
                    {"--max-step", "--sample-rate", "不能同时使用"}},
        OptionError{"TimeDecimalsWhileSampling",
                    {"--time", "rate:1", "--sample-interval", "0.1", "--time-decimals", "auto"},
                    {"--time-decimals", "--sample-interval"}},
        OptionError{"ValuesWithAHeader",
                    {"--format", "values", "--header"},
                    {"--header", "--format values"}},
        OptionError{"SummaryToAFile", {"--summary"}, {"--summary", "--output"}}),
    [](const testing::TestParamInfo<OptionError> &param) { return std::string(param.param.name); });

// For the speed cases, a triangular cycle of amplitude 20 travels 4 x 20 = 80 in its 40 s, 2 a
// second. The first stage, 10, needs just 1 a second and passes the limit of 1.5, but as a sine it
// peaks at 2π x 10 / 40 = 1.5708 and is refused there.
class CliPlanRefusals : public CliTest, public testing::WithParamInterface<OptionError>
{
};

// The named figures can be worked out. AISC 341 at reference 1e-5 starts at 0.00375 x 0.00001 =
// 0.0000000375, ten decimals against a limit of nine. The default ladder travels 4400, so an
// interval of 0.00001 s at rate 1 gives 440000000 steps and one starting row, 440000001; a largest
// step of 0.000001 gives 4400000001 in the same way.
TEST_P(CliPlanRefusals, AreRefusedNamingWhyAndWriteNothing)
{
    Arguments arguments = GetParam().arguments;
    arguments.insert(arguments.end(), {"--output", m_existing.string()});
    const ProcessResult run = runCli(arguments);
    EXPECT_EQ(run.exitStatus, 1) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
    for (const std::string &named : GetParam().named) {
        EXPECT_NE(run.err.find(named), std::string::npos) << named << " not in:\n" << run.err;
    }
    expectExistingUnchanged();
}

// AISC 341 starts at 0.00375 times the reference.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CliPlanRefusals,
    testing::Values(
        OptionError{"DriftOfANanometre",
                    {"--preset", "aisc341", "--reference", "1e-9"},
                    {"第1级", "幅值 0.00000000000375", "须 14 位小数", "最多 9 位", "较小的单位"}},
        OptionError{"DriftOfTenMicrometres",
                    {"--preset", "aisc341", "--reference", "1e-5"},
                    {"第1级", "幅值 0.0000000375", "须 10 位小数"}},
        OptionError{
            "NoDecimalsForOpenSees",
            {"--preset", "aisc341", "--reference", "1", "--decimals", "0", "--format", "opensees"},
            {"第1级", "以所选的 0 位小数写作 0", "至少 5 位小数"}},
        // 4400 s of the default ladder at a rate of 1, every 10 µs.
        OptionError{"SampledBeyondTheRowLimit",
                    {"--time", "rate:1", "--sample-interval", "0.00001"},
                    {"440000001 行", "100000000", "采样间隔"}},
        OptionError{"SteppedBeyondTheRowLimit", {"--max-step", "0.000001"}, {"4400000001 行"}},
        // The second stage, 20, at 40 s a cycle peaks at 2 a second; as a sine
        // the first, 10, peaks at π/2.
        OptionError{"FasterThanTheActuator",
                    {"--time", "period:40", "--max-speed", "1.5"},
                    {"第2级", "每秒 2", "最大速度 1.5"}},
        OptionError{"SineFasterThanTheActuator",
                    {"--time", "period:40", "--max-speed", "1.5", "--shape", "sine"},
                    {"第1级", "每秒 1.5708"}}),
    [](const testing::TestParamInfo<OptionError> &param) { return std::string(param.param.name); });

TEST(CliPlanOptions, DriftInRadiansIsWrittenExactly)
{
    // 0.00375 needs five decimals, and the whole column then uses five: the start is written
    // 0.00000 and the later level 0.0075 becomes 0.00750. --zero 否 leaves out the returns to zero,
    // so row 2 is already the negative peak.
    const ProcessResult run =
        runCli({"--preset", "aisc341", "--reference", "1", "--zero", "否", "--format", "tsv"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("0\t0.00000\r\n1\t0.00375\r\n2\t-0.00375\r\n")) << run.out;
    EXPECT_NE(run.out.find("\t0.00750\r\n"), std::string::npos);
}

TEST(CliPlanOptions, HeadersNameSecondsAndTheUnit)
{
    // With the default step, 10 is the one level. At rate 5 each quarter of the cycle covers 10 in
    // 2 s, so the times run 0, 2, 4, 6, 8, and pull puts the negative peak first.
    const ProcessResult run = runCli({"--cycles", "1", "--final", "10", "--time", "rate:5",
                                      "--unit", "mm", "--first-direction", "pull"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, "时间 (s),幅值 (mm)\r\n0.000,0.00\r\n2.000,-10.00\r\n4.000,0.00\r\n"
                       "6.000,10.00\r\n8.000,0.00\r\n");
}

TEST_F(CliTest, AGb18030PlanFileWithHoldsAndRatesGivesTheLibrarysRows)
{
    // 幅值 (mm),循环次数,峰值停留,速率 in GB18030, then a stage held 2 s at 4 mm/s.
    const auto plan = m_folder / "plan.csv";
    std::ofstream(plan, std::ios::binary)
        << "\xB7\xF9\xD6\xB5 (mm),\xD1\xAD\xBB\xB7\xB4\xCE\xCA\xFD,"
           "\xB7\xE5\xD6\xB5\xCD\xA3\xC1\xF4,\xCB\xD9\xC2\xCA\r\n2,1,2,4\r\n";
    // The stage's own rate of 4 takes the place of rate:1. That gives 2/4 = 0.5 s up, 2 s held,
    // 4/4 = 1 s across to -2, 2 s held and 0.5 s back, so the times are 0.5, 2.5, 3.5, 5.5 and 6.
    // The last row comes from --end-at-zero, since --zero 否 leaves out the returns.
    const ProcessResult run =
        runCli({"--plan", plan.string(), "--time", "rate:1", "--zero", "否", "--end-at-zero",
                "--format", "opensees", "--output", (m_folder / "wall").string()});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(contentsOf(m_folder / "wall.time.txt"), "0.000\n0.500\n2.500\n3.500\n5.500\n6.000\n");
    EXPECT_EQ(contentsOf(m_folder / "wall.path.txt"), "0.00\n2.00\n2.00\n-2.00\n-2.00\n0.00\n");
}

// AISC 341 in radians at 5 rad/s: its first segments of 0.00375 rad take 0.00075 s, four
// decimals; with three, two rows of its first stage would both be written 0.001.
TEST_F(CliTest, TimesInSecondsRiseStrictlyOrAreRefusedNamingTheStage)
{
    const Arguments drift{"--preset", "aisc341", "--reference", "1", "--time", "rate:5"};
    Arguments openSees = drift;
    openSees.insert(openSees.end(),
                    {"--format", "opensees", "--output", (m_folder / "drift").string()});
    const ProcessResult run = runCli(openSees);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::string times = contentsOf(m_folder / "drift.time.txt");
    EXPECT_TRUE(times.starts_with("0.0000\n0.0008\n0.0015\n0.0023\n0.0030\n")) << times;
    std::istringstream lines(times);
    // Starts below zero so that the first time, 0, passes the strict comparison.
    double before = -1;
    for (std::string line; std::getline(lines, line);) {
        double time = 0;
        // from_chars ignores the locale and reports failure in ec, so a line that does not begin
        // with a number stops the test.
        ASSERT_EQ(std::from_chars(line.data(), line.data() + line.size(), time).ec, std::errc());
        EXPECT_GT(time, before) << line;
        before = time;
    }
    // The final check allows nothing in the folder but the earlier export, so the two files
    // written here have to go first.
    std::filesystem::remove(m_folder / "drift.time.txt");
    std::filesystem::remove(m_folder / "drift.path.txt");

    // The second --time follows the rate:5 already in the list, and the later one counts: at 1e308
    // a segment lasts 0.00375 / 1e308, about 4e-311 s, which nine decimals cannot tell from zero.
    for (const Arguments &refused :
         {Arguments{"--time-decimals", "3"}, Arguments{"--time", "rate:1e308"}}) {
        Arguments arguments = drift;
        arguments.insert(arguments.end(), refused.begin(), refused.end());
        arguments.insert(arguments.end(), {"--output", m_existing.string()});
        const ProcessResult again = runCli(arguments);
        EXPECT_EQ(again.exitStatus, 1) << joined(arguments);
        EXPECT_NE(again.err.find("第1级：一段加载历时不足"), std::string::npos) << again.err;
    }
    expectExistingUnchanged();
}

} // namespace
