/*
 * Compares what tessarin-cli writes with the rows the protocol library gives for the same plan
 * built directly, so the two routes have to agree to the byte. Plans come from presets, geometric
 * and linear ladders and plan files; a separate group checks times in seconds against totals
 * worked out by hand. Tests that write files use the fixture's folder and its earlier export to
 * show that a refused or failed run changes nothing. The last group covers the OpenSees pair of
 * files, where a failure on the second must leave the first as it was.
 */
#include "cli_fixture.h"
#include "protocol/loading_plan.h"
#include "protocol/plan_generators.h"
#include "protocol/plan_presets.h"
#include "protocol/plan_rows.h"
#include "protocol/table_writer.h"
#include "protocol/time_mode.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using protocol::LoadingPlan;
using protocol::TimeMode;
using protocol::ZeroOption;

// The library's own rows for the plan, as tessarin-cli --format tsv writes them.
std::string planTable(const LoadingPlan &plan, const TimeMode &mode)
{
    protocol::PlanRows rows(plan, mode);
    return protocol::writeTable(rows, protocol::defaultTableOptions(protocol::TableFormat::Tsv));
}

// Splits at the line feed, so a row that ends in CR LF keeps its carriage return, and patterns for
// such rows have to include it. The final terminator does not add an empty line.
std::vector<std::string> linesOf(const std::string &text, char end = '\n')
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line, end);) {
        lines.push_back(line);
    }
    return lines;
}

// A value for each key the presets take, as typed and as read.
struct PresetValueText {
    const char *text;
    double value;
};
// The text goes to the command line and the value to the library, so both halves of an entry must
// be the same number. A preset with a key not listed here makes at() throw std::out_of_range,
// which fails the test until an entry is added.
const std::map<std::string_view, PresetValueText> kPresetValues{
    {"reference", {"48", 48}}, {"first", {"1.5", 1.5}}, {"last-multiple", {"4", 4}}};

TEST(CliPresets, EachWritesTheLibrarysExpansionOfItsStages)
{
    for (const protocol::Preset &preset : protocol::presets()) {
        Arguments arguments{"--preset", std::string(preset.name), "--time", "rate:2", "--format",
                            "tsv"};
        std::vector<double> values;
        for (const protocol::PresetValue &value : preset.values) {
            const PresetValueText &given = kPresetValues.at(value.key);
            arguments.insert(arguments.end(), {"--" + std::string(value.key), given.text});
            // The library takes the values by position, in the order of preset.values, while the
            // command line names them.
            values.push_back(given.value);
        }
        // Has to match the program's default of returning to zero, as no --zero is passed.
        LoadingPlan plan{{}, ZeroOption::WithZero};
        ASSERT_FALSE(protocol::appendPreset(plan, preset, values)) << preset.name;
        const ProcessResult run = runCli(arguments);
        ASSERT_EQ(run.exitStatus, 0) << joined(arguments) << "\n" << run.err;
        EXPECT_EQ(run.out, planTable(plan, TimeMode::constantRate(2))) << preset.name;
    }
}

// FEMA 461 with Δm 3 and Δ0 0.15 ends its table on 3, after 2.142857 (15/7), written as the
// decimals in use write it; that written value as the end keeps the level.
TEST(CliPresets, AnEndCopiedFromTheOutputKeepsItsLevel)
{
    // Both ends lie a little below 15/7 = 2.142857142..., so a plain comparison would drop the
    // ninth level and end at row 32 in place of 36.
    for (const auto &[decimals, until] : {std::pair{"auto", "2.142857"}, std::pair{"2", "2.14"}}) {
        const ProcessResult run =
            runCli({"--preset", "fema461", "--reference", "3", "--first", "0.15", "--decimals",
                    decimals, "--until", until, "--zero", "否", "--format", "tsv"});
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        // 9 levels of 2 cycles, each of 2 rows without returns to zero, after the start.
        EXPECT_TRUE(run.out.ends_with(std::string("\n36\t-") + until + "\r\n")) << run.out;
    }
}

LoadingPlan geometricPlan(double first, double ratio, double finalAmplitude, std::int64_t cycles,
                          ZeroOption zero)
{
    LoadingPlan plan{{}, zero};
    protocol::appendGeometricLadder(plan, first, ratio, finalAmplitude, cycles);
    return plan;
}

// Step and end stay text so that the levels can be counted in decimal. As doubles 3 x 0.1 is
// 0.30000000000000004, already past an end of 0.3, and a plain comparison would lose the top
// level.
LoadingPlan linearPlan(const char *step, const char *finalAmplitude, std::int64_t cycles)
{
    LoadingPlan plan{{}, ZeroOption::WithZero};
    protocol::appendLinearLadder(plan, step, finalAmplitude, cycles);
    return plan;
}

// The arguments and the plan describe the same schedule in two ways, and the mode has to agree
// with any --time among the arguments, so they change together.
struct PlanCase {
    const char *name;
    Arguments arguments;
    LoadingPlan plan;
    TimeMode mode;
};

class CliPlans : public testing::TestWithParam<PlanCase>
{
};

TEST_P(CliPlans, WriteTheLibrarysRows)
{
    Arguments arguments = GetParam().arguments;
    arguments.insert(arguments.end(), {"--format", "tsv"});
    const ProcessResult run = runCli(arguments);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out, planTable(GetParam().plan, GetParam().mode));
    EXPECT_EQ(run.err, "");
}

// The second case also covers the --name=value spelling and leaves out --cycles, so its plan
// carries the default of 2. In LinearInSeconds the levels are 0.7, 1.4 and 2.1, since 2.8 would
// pass the end of 2.5.
INSTANTIATE_TEST_SUITE_P(
    Origins, CliPlans,
    testing::Values(
        PlanCase{"Geometric",
                 {"--ladder", "geometric", "--first", "1.5", "--ratio", "1.4", "--final", "20",
                  "--cycles", "3"},
                 geometricPlan(1.5, 1.4, 20, 3, ZeroOption::WithZero),
                 TimeMode::pointIndex()},
        PlanCase{"GeometricInSecondsWithoutZero",
                 {"--ladder=geometric", "--first=2", "--ratio=2", "--final=9", "--zero=否",
                  "--time=period:1.5"},
                 geometricPlan(2, 2, 9, 2, ZeroOption::WithoutZero),
                 TimeMode::constantPeriod(1.5)},
        // In seconds the linear ladder is a plan: its levels, whole cycles, no rows past them.
        PlanCase{"LinearInSeconds",
                 {"--cycles", "3", "--step", "0.7", "--final", "2.5", "--time", "rate:0.3"},
                 linearPlan("0.7", "2.5", 3),
                 TimeMode::constantRate(0.3)},
        // Chosen decimals count the levels in decimal: 0.3 is reached, 0.125 keeps its digits.
        PlanCase{"LinearWithDecimals",
                 {"--cycles", "1", "--step", "0.1", "--final", "0.3", "--decimals", "2"},
                 linearPlan("0.1", "0.3", 1),
                 TimeMode::pointIndex()},
        PlanCase{"LinearWithAutoDecimals",
                 {"--cycles", "2", "--step", "0.125", "--final", "0.5", "--decimals", "auto"},
                 linearPlan("0.125", "0.5", 2),
                 TimeMode::pointIndex()}),
    [](const testing::TestParamInfo<PlanCase> &param) { return std::string(param.param.name); });

struct TotalCase {
    const char *name;
    Arguments arguments;
    const char *lastTime;
    std::size_t rows;
};

class CliSeconds : public testing::TestWithParam<TotalCase>
{
};

// Levels 0.7, 1.4 and 2.1, three cycles each: 4 x 3 x 4.2 = 50.4 of amplitude travelled with
// returns to zero, 2.1 less without, nine cycles in all.
TEST_P(CliSeconds, EndAtTheExactTotalInThousandths)
{
    Arguments arguments{"--cycles", "3", "--step", "0.7", "--final", "2.1", "--format", "tsv"};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const ProcessResult run = runCli(arguments);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::vector<std::string> rows = linesOf(run.out);
    ASSERT_EQ(rows.size(), GetParam().rows);
    // Exactly three decimals for a time and two for an amplitude, then the carriage return that
    // linesOf leaves; regex_match needs the whole row to fit.
    const std::regex secondsRow(R"(\d+\.\d{3}\t-?\d+\.\d{2}\r)");
    for (const std::string &row : rows) {
        EXPECT_TRUE(std::regex_match(row, secondsRow)) << row;
    }
    EXPECT_EQ(rows.front(), "0.000\t0.00\r");
    EXPECT_EQ(rows.back().substr(0, rows.back().find('\t')), GetParam().lastTime);
}

// Rate totals are distance over rate: 50.4 / 0.3 = 168 with returns to zero and 48.3 / 0.3 = 161
// without. Period totals are nine cycles of 2.5 s or 0.002 s. The rows are the start plus four a
// cycle, 1 + 9 x 4 = 37, or two a cycle without returns, 19.
INSTANTIATE_TEST_SUITE_P(
    Modes, CliSeconds,
    testing::Values(
        TotalCase{"RateWithZero", {"--time", "rate:0.3"}, "168.000", 37},
        TotalCase{"RateWithoutZero", {"--time", "rate:0.3", "--zero", "否"}, "161.000", 19},
        TotalCase{"Period", {"--time", "period:2.5"}, "22.500", 37},
        TotalCase{"PeriodWithoutZero", {"--time", "period:0.002", "--zero", "否"}, "0.018", 19}),
    [](const testing::TestParamInfo<TotalCase> &param) { return std::string(param.param.name); });

struct PlanFileCase {
    const char *name;
    const char *contents; // none: no file at all
    std::vector<std::string> named;
};

class CliPlanFiles : public CliTest, public testing::WithParamInterface<PlanFileCase>
{
};

// The file has a UTF-8 byte order mark, semicolons as separators and decimal commas: 1,5;1 is read
// as amplitude 1.5 for one cycle. Here the run succeeds, so the earlier export is replaced.
TEST_F(CliTest, APlanFileGivesItsStages)
{
    const fs::path plan = m_folder / "方案.csv";
    std::ofstream(plan, std::ios::binary) << "\xEF\xBB\xBF幅值;循环次数\r\n1,5;1\r\n2,25;2\r\n";
    const ProcessResult run =
        runCli({"--plan", plan.string(), "--zero", "否", "--output", m_existing.string()});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    protocol::PlanRows rows({{{1.5, 1}, {2.25, 2}}, ZeroOption::WithoutZero},
                            TimeMode::pointIndex());
    EXPECT_EQ(contentsOf(m_existing), protocol::writeTable(rows, protocol::defaultTableOptions(
                                                                     protocol::TableFormat::Csv)));
}

TEST_P(CliPlanFiles, AreRefusedNamingTheLineOrReasonAndWriteNothing)
{
    const fs::path plan = m_folder / "plan.csv";
    if (GetParam().contents != nullptr) {
        std::ofstream(plan, std::ios::binary) << GetParam().contents;
    }
    const ProcessResult run = runCli({"--plan", plan.string(), "--output", m_existing.string()});
    EXPECT_EQ(run.exitStatus, 1) << run.err;
    EXPECT_TRUE(run.out.empty());
    std::vector<std::string> named = GetParam().named;
    named.push_back("请检查相关数据");
    for (const std::string &part : named) {
        EXPECT_NE(run.err.find(part), std::string::npos) << part << " not in:\n" << run.err;
    }
    // The plan has to go before the folder is checked for leftovers. In the Missing case there is
    // nothing to delete, and fs::remove then just returns false.
    fs::remove(plan);
    expectExistingUnchanged();
}

INSTANTIATE_TEST_SUITE_P(
    Files, CliPlanFiles,
    testing::Values(
        PlanFileCase{"MissingHeader", "1.5,2\r\n", {"--plan", "第1行", "缺少表头"}},
        PlanFileCase{"NotANumber", "幅值,循环次数\r\n1.5,2\r\nabc,3\r\n", {"第3行", "“abc”"}},
        PlanFileCase{"CyclesNotWhole", "amplitude,cycles\n2,2.5\n", {"第2行", "循环次数", "整数"}},
        PlanFileCase{"Missing", nullptr, {"plan.csv", "：文件或文件夹不存在"}},
        PlanFileCase{"HeaderAlone", "\xEF\xBB\xBF幅值,循环次数\r\n", {"--plan", "：没有加载级"}},
        PlanFileCase{"NoCycles",
                     "幅值,循环次数\r\n1,0\r\n",
                     {"第2行：循环次数须为 1 到 100000000 之间的整数"}},
        // 1 + 4 x 30 million rows.
        PlanFileCase{"OverTheBound", "幅值,循环次数\r\n1,30000000\r\n", {"超过100000000行的上限"}}),
    [](const testing::TestParamInfo<PlanFileCase> &param) {
        return std::string(param.param.name);
    });

// The OpenSees files of a name with a space, which the Tcl line must escape.
class CliOpenSees : public CliTest
{
protected:
    fs::path timeFile() const { return m_folder / "my wall.time.txt"; }
    fs::path pathFile() const { return m_folder / "my wall.path.txt"; }
    // --output gives a stem, to which the program adds .time.txt and .path.txt. A period gives
    // times in seconds, index gives point numbers.
    Arguments arguments(const char *time = "period:4") const
    {
        return {"--preset", "iso16670", "--reference", "12",       "--time",
                time,       "--format", "opensees",    "--output", (m_folder / "my wall").string()};
    }
};

TEST_F(CliOpenSees, WritesTimesAndAmplitudesOnePerLineAndTheTclLine)
{
    const ProcessResult run = runCli(arguments());
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    // The folder goes into the expected line unescaped, so the test depends on a temporary path
    // without characters that need escaping in Tcl; the space in the file name is the one that
    // gets a backslash.
    const std::string folder = m_folder.string() + "/";
    EXPECT_EQ(run.out, "timeSeries Path 1 -fileTime " + folder + "my\\ wall.time.txt -filePath " +
                           folder + "my\\ wall.path.txt\n");

    LoadingPlan plan{{}, ZeroOption::WithZero};
    const double reference = 12;
    ASSERT_FALSE(protocol::appendPreset(plan, *protocol::findPreset("iso16670"), {&reference, 1}));
    protocol::PlanRows rows(plan, TimeMode::constantPeriod(4));
    // These files end their lines with a bare line feed, unlike the CR LF of the tables, so the
    // expected texts are joined from the rows.
    std::string times;
    std::string amplitudes;
    for (protocol::TableRow row; rows.next(row);) {
        times += row.time + "\n";
        amplitudes += row.amplitude + "\n";
    }
    EXPECT_EQ(contentsOf(timeFile()), times);
    EXPECT_EQ(contentsOf(pathFile()), amplitudes);
    // 5 single cycles and 5 levels of 3, each cycle of 4 points, and the start.
    EXPECT_EQ(linesOf(times).size(), 81);
}

TEST_F(CliOpenSees, CountPointsByDefault)
{
    // Two levels, 10 and 20, with one cycle of four points each, and the start make 9 rows,
    // numbered 0 to 8.
    const fs::path name = m_folder / "wall";
    const ProcessResult run = runCli(
        {"--cycles", "1", "--final", "20", "--format", "opensees", "--output", name.string()});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(contentsOf(name.string() + ".time.txt"), "0\n1\n2\n3\n4\n5\n6\n7\n8\n");
    EXPECT_EQ(contentsOf(name.string() + ".path.txt"),
              "0.00\n10.00\n0.00\n-10.00\n0.00\n20.00\n0.00\n-20.00\n0.00\n");
}

TEST_F(CliOpenSees, AFailingSecondFileLeavesBothAsTheyWere)
{
    std::ofstream(timeFile(), std::ios::binary) << kOldContents;
    // A folder standing at the second path makes that file impossible to write, while the first
    // path stays writable. The times must then keep their old contents, and the Tcl line must not
    // be printed.
    fs::create_directory(pathFile());
    const ProcessResult run = runCli(arguments());
    EXPECT_EQ(run.exitStatus, 3) << run.err;
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find(pathFile().string()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("：这是一个文件夹"), std::string::npos) << run.err;
    EXPECT_EQ(contentsOf(timeFile()), kOldContents);
    EXPECT_TRUE(fs::is_empty(pathFile()));
    // The two extras are the old times file and the folder; a leftover temporary would be a third.
    expectExistingUnchanged(2);
}

TEST_F(CliOpenSees, ADiskThatFillsUpOnTheSecondFileLeavesBothAsTheyWere)
{
    // Counted by point the times take fewer bytes than the amplitudes: a limit of their size lets
    // the first file be written in full and stops the second.
    ASSERT_EQ(runCli(arguments("index")).exitStatus, 0);
    const std::string written = contentsOf(timeFile());
    // Confirms the premise before relying on it: the point numbers 0 to 80 take 20 + 213 = 233
    // bytes, while 81 amplitudes of at least five bytes, such as 0.00 and its line feed, take 405
    // or more.
    ASSERT_LT(written.size(), contentsOf(pathFile()).size());
    // Undoes the measuring run: the first path gets old contents that must survive, and the second
    // has to be absent again.
    std::ofstream(timeFile(), std::ios::binary) << kOldContents;
    fs::remove(pathFile());

    ProcessLaunch limited;
    limited.fileSizeLimit = written.size();
    const ProcessResult run = runCli(arguments("index"), limited);
    EXPECT_EQ(run.exitStatus, 3) << run.err;
    EXPECT_NE(run.err.find(pathFile().string()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("：文件超过允许的大小"), std::string::npos) << run.err;
    EXPECT_EQ(contentsOf(timeFile()), kOldContents);
    EXPECT_FALSE(fs::exists(pathFile()));
    expectExistingUnchanged(1);
}

TEST_F(CliOpenSees, NeedsAName)
{
    // The names of both files come from --output, so leaving it out is a usage error, status 2,
    // and not a failed write, status 3.
    const ProcessResult run = runCli({"--format", "opensees"});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_NE(run.err.find("--output"), std::string::npos) << run.err;
    expectExistingUnchanged();
}

} // namespace
