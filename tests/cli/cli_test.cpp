/*
 * Tests the command line program from outside: its exit statuses, messages, files and standard
 * output. Parameterized tables feed faulty commands, refused inputs and valid inputs to shared
 * test bodies, and single tests cover unwritable targets, a broken pipe, memory use and the help
 * text. For valid inputs the expected bytes come from calling the protocol library directly, so
 * the program is compared with that library and not with stored tables. Failing runs aim at the
 * fixture's existing file, which must come through unchanged.
 */
#include "cli_fixture.h"
#include "protocol/loading_protocol.h"
#include "protocol/plan_presets.h"
#include "protocol/series_rows.h"
#include "protocol/table_writer.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using protocol::TableFormat;
using protocol::ZeroOption;

// One command that must be refused with status 2. The name becomes part of the test's name, so it
// has to be unique in its table and hold only letters, digits and underscores, as GoogleTest
// requires.
struct UsageCase {
    const char *name;
    Arguments arguments;
    std::vector<std::string> named; // what the message must quote: the option, the value
};

class CliUsageErrors : public CliTest, public testing::WithParamInterface<UsageCase>
{
};

TEST_P(CliUsageErrors, NameTheOptionAndValueAndWriteNothing)
{
    const UsageCase &c = GetParam();
    // The output option comes first so that a case can end the command line. After it, a lone
    // --cycles really lacks a value; put before it, --cycles would be followed by another option,
    // which is a different case.
    Arguments arguments{"--output", m_existing.string()};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const ProcessResult run = runCli(arguments);
    EXPECT_EQ(run.exitStatus, 2) << joined(arguments) << "\n" << run.err;
    EXPECT_TRUE(run.out.empty());
    // Many entries carry the quotation marks of the message, as in “0”, so a stray digit elsewhere
    // in the text cannot satisfy the search.
    for (const std::string &named : c.named) {
        EXPECT_NE(run.err.find(named), std::string::npos) << named << " not in:\n" << run.err;
    }
    EXPECT_NE(run.err.find("请输入正确的相关数据"), std::string::npos) << run.err;
    expectExistingUnchanged();
}

// The table goes from faults in a single word (unknown names, missing values, unreadable numbers)
// to options that conflict with each other. Some cases lean on defaults: FirstAboveFinal gives no
// --final, so its first level of 120 is measured against 100, and the message must quote that
// default too.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CliUsageErrors,
    testing::Values(
        UsageCase{"UnknownOption", {"--cycle", "3"}, {"--cycle"}},
        UsageCase{"StrayArgument", {"5"}, {"无法识别的参数：5"}},
        UsageCase{"OptionWithoutValue", {"--cycles"}, {"--cycles", "缺少数值"}},
        UsageCase{"OptionFollowedByAnother", {"--step", "--final", "5"}, {"--step", "“--final”"}},
        UsageCase{"Letters", {"--step", "abc"}, {"--step", "“abc”"}},
        UsageCase{"TrailingLetters", {"--cycles", "12abc"}, {"--cycles", "“12abc”"}},
        UsageCase{"Zero", {"--final", "0"}, {"--final", "“0”"}},
        UsageCase{"Negative", {"--step", "-5"}, {"--step", "“-5”"}},
        UsageCase{"Infinity", {"--final", "inf"}, {"--final", "“inf”"}},
        UsageCase{"NotANumber", {"--cycles", "nan"}, {"--cycles", "“nan”"}},
        UsageCase{"Overflow", {"--step", "1e999"}, {"--step", "“1e999”"}},
        UsageCase{"CommaDecimal", {"--step", "2,5"}, {"--step", "“2,5”"}},
        UsageCase{"EmptyValue", {"--cycles", ""}, {"--cycles", "“”"}},
        UsageCase{"EmptyAfterEquals", {"--final="}, {"--final", "缺少数值"}},
        UsageCase{"ZeroOptionInEnglish", {"--zero", "yes"}, {"--zero", "“yes”", "是、否"}},
        UsageCase{"UnknownFormat", {"--format", "xlsx"}, {"--format", "“xlsx”"}},
        UsageCase{"EmptyFileName", {"--output", ""}, {"--output"}},
        UsageCase{"UnknownTimeMode", {"--time", "seconds"}, {"--time", "“seconds”", "rate:V"}},
        UsageCase{"RateOfZero", {"--time", "rate:0"}, {"--time", "“rate:0”"}},
        UsageCase{
            "TwoOrigins", {"--preset", "aisc341", "--plan", "plan.csv"}, {"--plan", "--preset"}},
        UsageCase{"StepForAPlanFile", {"--plan", "plan.csv", "--step", "5"}, {"--step", "--plan"}},
        UsageCase{"RatioForTheLinearLadder", {"--ratio", "2"}, {"--ratio", "--ladder linear"}},
        UsageCase{"UnknownLadder", {"--ladder", "log"}, {"--ladder", "“log”", "geometric"}},
        UsageCase{"GeometricWithoutRatio",
                  {"--ladder", "geometric", "--first", "1"},
                  {"--ladder geometric", "缺少选项 --ratio"}},
        UsageCase{"RatioOfOne",
                  {"--ladder", "geometric", "--first", "1", "--ratio", "1"},
                  {"--ratio 1", "比值须大于 1"}},
        UsageCase{"RatioBelowOne",
                  {"--ladder", "geometric", "--first", "1", "--ratio", "0.8"},
                  {"--ratio 0.8", "比值须大于 1"}},
        UsageCase{"FirstAboveFinal",
                  {"--ladder", "geometric", "--first", "120", "--ratio", "1.5"},
                  {"--first 120", "--final 100", "第一级幅值大于最终幅值"}},
        UsageCase{"GeometricCyclesNotWhole",
                  {"--ladder", "geometric", "--first", "1", "--ratio", "2", "--cycles", "2.5"},
                  {"--cycles", "“2.5”", "整数"}},
        UsageCase{"SecondsNeedWholeCycles",
                  {"--cycles", "1.5", "--time", "period:2"},
                  {"--cycles", "“1.5”", "整数"}},
        UsageCase{"UnknownPreset", {"--preset", "fema999"}, {"--preset", "“fema999”", "aisc341"}},
        UsageCase{
            "ReferenceZero", {"--preset", "aisc341", "--reference", "0"}, {"--reference", "“0”"}},
        UsageCase{"ReferenceNegative",
                  {"--preset", "iso16670", "--reference", "-5"},
                  {"--reference", "“-5”"}},
        UsageCase{"PresetValueMissing",
                  {"--preset", "fema461", "--reference", "50"},
                  {"--preset fema461", "缺少选项 --first", "（首级幅值）"}},
        UsageCase{"AnotherPresetsValue",
                  {"--preset", "curee", "--reference", "50", "--last-multiple", "4"},
                  {"--last-multiple", "--preset curee"}},
        UsageCase{"PresetFirstAboveReference",
                  {"--preset", "fema461", "--reference", "5", "--first", "6"},
                  {"--reference 5 --first 6", "第一级幅值大于最终幅值"}},
        UsageCase{"LastMultipleNotWhole",
                  {"--preset", "jgj101", "--reference", "5", "--last-multiple", "2.5"},
                  {"--last-multiple 2.5", "倍数须为整数"}},
        UsageCase{"PresetAmplitudeOverItsBound",
                  {"--preset", "aisc341", "--reference", "1e12"},
                  {"--reference 1e12", "100000000"}},
        UsageCase{
            "HeaderForOpenSees", {"--format", "opensees", "--header"}, {"--header", "opensees"}}),
    [](const testing::TestParamInfo<UsageCase> &param) { return std::string(param.param.name); });

// One command whose options can each be read but whose result cannot be produced. It must end with
// status 1 rather than 2, and the message must contain the reason.
struct RefusalCase {
    const char *name;
    Arguments arguments;
    const char *reason;
};

class CliRefusals : public CliTest, public testing::WithParamInterface<RefusalCase>
{
};

TEST_P(CliRefusals, SayWhyAndWriteNothing)
{
    Arguments arguments = GetParam().arguments;
    // Every case here is made of complete options, so the output can follow them. It names the
    // existing file, which would show any write made before the refusal.
    arguments.insert(arguments.end(), {"--output", m_existing.string()});
    const ProcessResult run = runCli(arguments);
    EXPECT_EQ(run.exitStatus, 1) << run.err;
    EXPECT_NE(run.err.find("请检查相关数据"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(GetParam().reason), std::string::npos) << run.err;
    expectExistingUnchanged();
}

// The sizes follow from the inputs. GeometricOverTheBound climbs from 1e-300 to the default 100 by
// a factor of 1.0000001, which takes about 7e9 levels. LinearInSecondsOverTheBound has 4 x 5e6 x
// 10 = 2e8 rows. SecondsPastADouble needs 1e8 / 1e-300 = 1e308 s for a single quarter cycle, so
// the default two cycles pass the largest double, about 1.8e308.
INSTANTIATE_TEST_SUITE_P(
    Inputs, CliRefusals,
    testing::Values(
        // T = 4 x 1e6 x 1000 / 10: 400 million rows.
        RefusalCase{"TooManyRows", {"--cycles", "1e6", "--final", "1000"}, "超过100000000行的上限"},
        RefusalCase{"JustOverTheBound",
                    {"--cycles", "5e7", "--step", "1", "--final", "1", "--zero", "否"},
                    "超过100000000行的上限"},
        // A / s overflows.
        RefusalCase{"StepTooSmallForTheFinal", {"--step", "1e-308", "--final", "1e10"}, "无法计算"},
        RefusalCase{"ProductOverflows", {"--cycles", "1e300", "--final", "1e300"}, "无法计算"},
        // 1 + 4 x 3 x 1e7 rows.
        RefusalCase{"PresetOverTheBound",
                    {"--preset", "jgj101", "--reference", "1", "--last-multiple", "1e7"},
                    "超过100000000行的上限"},
        RefusalCase{"GeometricOverTheBound",
                    {"--ladder", "geometric", "--first", "1e-300", "--ratio", "1.0000001"},
                    "超过100000000行的上限"},
        RefusalCase{"LinearInSecondsOverTheBound",
                    {"--cycles", "5e6", "--step", "1", "--final", "10", "--time", "rate:1"},
                    "超过100000000行的上限"},
        RefusalCase{"SecondsPastADouble",
                    {"--step", "1e8", "--final", "1e8", "--time", "rate:1e-300"},
                    "无法计算"}),
    [](const testing::TestParamInfo<RefusalCase> &param) { return std::string(param.param.name); });

TEST_F(CliTest, OutputThatCannotBeWrittenIsReportedWithTheSystemsReason)
{
    // A folder in the place of the output file gives the second case its reason; it must still be
    // empty afterwards, and is removed so that the final check sees the folder as it was.
    fs::create_directory(m_folder / "folder");
    const struct {
        fs::path target;
        const char *reason;
    } cases[] = {{m_folder / "missing" / "out.csv", "：文件或文件夹不存在"},
                 {m_folder / "folder", "：这是一个文件夹"}};
    for (const auto &c : cases) {
        const ProcessResult run = runCli({"--output", c.target.string()});
        EXPECT_EQ(run.exitStatus, 3) << c.target;
        EXPECT_NE(run.err.find(c.target.string()), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    }
    EXPECT_TRUE(fs::is_empty(m_folder / "folder"));
    fs::remove(m_folder / "folder");
    expectExistingUnchanged();
}

TEST_F(CliTest, AReadOnlyFolderIsReportedAndItsFileKept)
{
    fs::permissions(m_folder, fs::perms::owner_read | fs::perms::owner_exec);
    // Permission bits do not bind root, so the test asks whether writing is really denied before
    // relying on it.
    if (::access(m_folder.c_str(), W_OK) == 0) {
        GTEST_SKIP() << "permissions do not stop this user (root) from writing";
    }
    // The existing file must fail as well as the new one, although only the folder's permissions
    // were changed: replacing a file here depends on being able to write to its folder.
    for (const fs::path &target : {m_existing, m_folder / "new.csv"}) {
        const ProcessResult run = runCli({"--output", target.string()});
        EXPECT_EQ(run.exitStatus, 3) << target;
        EXPECT_NE(run.err.find("：没有访问权限"), std::string::npos) << run.err;
    }
    // Write permission has to come back before the fixture's folder can be changed or cleared
    // again.
    fs::permissions(m_folder, fs::perms::owner_all);
    expectExistingUnchanged();
}

TEST_F(CliTest, ADiskThatFillsUpLeavesTheEarlierFile)
{
    ProcessLaunch limited;
    // One hundred cycles over the ten default levels make 4 x 100 x 10 + 1 = 4001 rows of at least
    // 8 bytes each, several times this limit, so the write fails partway through the table.
    limited.fileSizeLimit = 8192;
    const ProcessResult run = runCli({"--cycles", "100", "--output", m_existing.string()}, limited);
    EXPECT_EQ(run.exitStatus, 3) << run.err;
    EXPECT_NE(run.err.find("：文件超过允许的大小"), std::string::npos) << run.err;
    expectExistingUnchanged();

    ProcessLaunch full;
    // Linux fails every write to this device with ENOSPC, which tests a full disk on standard
    // output without filling one.
    full.standardOutputPath = "/dev/full";
    const ProcessResult toFull = runCli({}, full);
    EXPECT_EQ(toFull.exitStatus, 3);
    EXPECT_NE(toFull.err.find("：磁盘已满"), std::string::npos) << toFull.err;
}

TEST(CliPipe, AReaderThatStopsEarlyEndsItQuietly)
{
    // The pipeline's status is the program's; a signal would make it 128 + 13.
    const std::string script = std::string("'") + TESSARIN_CLI +
                               "' --cycles 16383 --step 1 --final 1 --zero 否 --format tsv | "
                               "head -1; exit ${PIPESTATUS[0]}";
    // Calls runProcess itself because a shell has to build the pipeline, and bash in particular
    // because PIPESTATUS is its own. The table has about two rows for each of 16383 cycles, far
    // more than a Linux pipe holds by default, so the program is still writing when head leaves.
    ProcessLaunch pipeline;
    pipeline.arguments = {"/bin/bash", "-c", script};
    const ProcessResult run = runProcess(pipeline);
    EXPECT_EQ(run.out, "0\t0.00\r\n");
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
}

TEST(CliMemory, DoesNotGrowWithTheRows)
{
    // Two million rows, some 30 MB of table, against the defaults' 81: the single ladder, and a
    // plan of two stages with times in seconds.
    ProcessLaunch launch;
    // The rows go to the null device, so the test process does not collect megabytes of table and
    // the run is not held up by a reader.
    launch.standardOutputPath = "/dev/null";
    const ProcessResult few = runCli({}, launch);
    ASSERT_EQ(few.exitStatus, 0) << few.err;
    // Both commands reach two million rows: 999999.5 cycles at two rows each without the zeros,
    // and 2 levels x 250000 cycles x 4 points.
    for (const Arguments &many :
         {Arguments{"--cycles", "999999.5", "--step", "1", "--final", "1", "--zero", "否"},
          Arguments{"--ladder", "geometric", "--first", "1", "--ratio", "2", "--final", "2",
                    "--cycles", "250000", "--time", "rate:3"}}) {
        const ProcessResult run = runCli(many, launch);
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        // The small run supplies the baseline, so the program's own footprint cancels out. The 4
        // MiB allowed is far below the size of the table, so holding all of it in memory would
        // fail here.
        EXPECT_LT(run.peakKib - few.peakKib, 4 * 1024) << joined(many);
    }
}

TEST(CliHelp, ShowsAnExampleOfEachFormatAndOptionGroupAndTheExitStatuses)
{
    const ProcessResult run = runCli({"--help"});
    EXPECT_EQ(run.exitStatus, 0);
    // The numbers with spaces around them are the exit statuses as the help lays them out; the
    // spaces keep digits inside other text from matching.
    for (const char *part :
         {"--output 加载制度.csv\n", "--format csv-comma-decimal", "--format tsv",
          "--format opensees", "  tessarin-cli --plan ", "  tessarin-cli --preset ",
          "  tessarin-cli --ladder geometric ", "--time rate:", "--time period:", "退出状态",
          "  1  ", "  2  ", "  3  ", "  130  "}) {
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
    }
}

TEST(CliHelp, ListsEveryPresetWithItsSourceAndValues)
{
    const std::string help = runCli({"--help"}).out;
    // Walks the library's own list of presets, so a preset added there is checked without touching
    // this test, and fails it until the help shows it.
    for (const protocol::Preset &preset : protocol::presets()) {
        for (const std::string_view part :
             {preset.name, protocol::messageText(preset.title, protocol::Language::Chinese),
              protocol::messageText(preset.title, protocol::Language::English), preset.standard,
              preset.clause}) {
            EXPECT_NE(help.find(part), std::string::npos) << part;
        }
        for (const protocol::PresetValue &value : preset.values) {
            const std::string line = "--" + std::string(value.key) + " X";
            EXPECT_NE(help.find(line), std::string::npos) << line;
            const std::string_view title =
                protocol::messageText(value.title, protocol::Language::Chinese);
            EXPECT_NE(help.find(title), std::string::npos) << title;
        }
    }
}

// The same request stated twice, as command line words and as library inputs. Nothing derives one
// from the other, so both must be edited together; the inputs are cycles, step, final amplitude
// and zero option, in that order.
struct OutputCase {
    const char *name;
    Arguments arguments;
    protocol::ProtocolInputs inputs;
};

// The formats and their default header; the CLI is asked for them by name.
const std::pair<const char *, TableFormat> kFormats[] = {
    {"csv", TableFormat::Csv},
    {"csv-comma-decimal", TableFormat::CsvCommaDecimal},
    {"tsv", TableFormat::Tsv},
};

// Produces the expected bytes in process, from the inputs through the generated series to the
// written table. The options decide the header and the byte order mark, which is how one function
// serves both piped and file output.
std::string windowExport(const protocol::ProtocolInputs &inputs,
                         const protocol::TableOptions &options)
{
    const protocol::LoadingProtocol generated = protocol::generateProtocol(inputs);
    protocol::SeriesRows rows(generated.times, generated.amplitudes);
    return protocol::writeTable(rows, options);
}

class CliOutput : public CliTest, public testing::WithParamInterface<OutputCase>
{
};

// Runs the program three times for each format: to standard output, to a file, and to standard
// output with the header choice reversed.
TEST_P(CliOutput, IsByteForByteTheWindowsExport)
{
    const OutputCase &c = GetParam();
    for (const auto &[formatName, format] : kFormats) {
        Arguments asked = c.arguments;
        asked.insert(asked.end(), {"--format", formatName});
        const protocol::TableOptions file = protocol::defaultTableOptions(format);
        // Standard output is expected without a byte order mark in every format, while a file
        // keeps whatever the format's defaults say.
        protocol::TableOptions piped = file;
        piped.byteOrderMark = false;

        const ProcessResult toOutput = runCli(asked);
        ASSERT_EQ(toOutput.exitStatus, 0) << toOutput.err;
        EXPECT_EQ(toOutput.out, windowExport(c.inputs, piped)) << formatName;
        EXPECT_EQ(toOutput.err, "");

        Arguments toFileArguments = asked;
        // The fixture's existing file is overwritten on purpose, so this test does not check that
        // it is unchanged. From the second format on, it replaces the table of the format before.
        toFileArguments.insert(toFileArguments.end(), {"--output", m_existing.string()});
        const ProcessResult toFile = runCli(toFileArguments);
        ASSERT_EQ(toFile.exitStatus, 0) << toFile.err;
        EXPECT_EQ(toFile.out, "");
        EXPECT_EQ(contentsOf(m_existing), windowExport(c.inputs, file)) << formatName;

        Arguments flippedArguments = asked;
        // Asks for the opposite of the format's default, so whichever way a format is set, the
        // option must change something.
        flippedArguments.emplace_back(file.header ? "--no-header" : "--header");
        piped.header = !file.header;
        const ProcessResult flipped = runCli(flippedArguments);
        EXPECT_EQ(flipped.out, windowExport(c.inputs, piped)) << formatName << " header flipped";
    }
}

// Defaults passes no options, which ties the program's own defaults to 2 cycles, a step of 10 and
// a final amplitude of 100. EnglishZeroOption also covers values joined by an equals sign, and
// ExponentsAndSigns a leading plus and both cases of the exponent letter.
INSTANTIATE_TEST_SUITE_P(
    Inputs, CliOutput,
    testing::Values(
        OutputCase{"Defaults", {}, {2, 10, 100, ZeroOption::WithZero}},
        OutputCase{"WithoutZero",
                   {"--cycles", "3", "--step", "5", "--final", "50", "--zero", "否"},
                   {3, 5, 50, ZeroOption::WithoutZero}},
        OutputCase{"EnglishZeroOption",
                   {"--cycles=1.5", "--step=0.125", "--final=0.25", "--zero=with"},
                   {1.5, 0.125, 0.25, ZeroOption::WithZero}},
        OutputCase{"ExponentsAndSigns",
                   {"--cycles", "+2", "--step", "2.5E-1", "--final", "1e1", "--zero", "without"},
                   {2, 0.25, 10, ZeroOption::WithoutZero}},
        // The amplitudes end first, and here one amplitude lies past the last time.
        OutputCase{"FinalBelowStep", {"--final", "5"}, {2, 10, 5, ZeroOption::WithZero}},
        OutputCase{"MoreAmplitudesThanTimes",
                   {"--cycles", "3", "--step", "0.7", "--final", "0.7", "--zero", "否"},
                   {3, 0.7, 0.7, ZeroOption::WithoutZero}},
        OutputCase{"TheWindowsRowLimit",
                   {"--cycles", "16383", "--step", "1", "--final", "1", "--zero", "否"},
                   {16383, 1, 1, ZeroOption::WithoutZero}}),
    [](const testing::TestParamInfo<OutputCase> &param) { return std::string(param.param.name); });

// A command that succeeds but needs a remark on standard error. The inputs give the table that
// must still come out, and the two lists hold phrases of the remark.
struct NoteCase {
    const char *name;
    Arguments arguments;
    protocol::ProtocolInputs inputs;
    std::vector<std::string> chinese; // what the note must say, in each language
    std::vector<std::string> english;
};

class CliWindowLadderNotes : public testing::TestWithParam<NoteCase>
{
};

TEST_P(CliWindowLadderNotes, SayWhatTheWindowsBytesLeaveOutAndKeepThem)
{
    const NoteCase &c = GetParam();
    Arguments arguments = c.arguments;
    arguments.insert(arguments.end(), {"--format", "tsv"});
    protocol::TableOptions piped = protocol::defaultTableOptions(TableFormat::Tsv);
    piped.byteOrderMark = false;
    // An empty environment gives Chinese, since programEnvironment has already dropped the
    // language variables of the calling process. The second member is a reference into the test
    // parameter, which outlives the loop.
    const std::pair<Environment, const std::vector<std::string> &> languages[] = {
        {{}, c.chinese}, {{{"LANG", "en_US.UTF-8"}}, c.english}};
    for (const auto &[environment, said] : languages) {
        ProcessLaunch launch;
        launch.environment = environment;
        const ProcessResult run = runCli(arguments, launch);
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        // The remark must stay out of standard output: the table is the same in both languages and
        // equal to the library's.
        EXPECT_EQ(run.out, windowExport(c.inputs, piped));
        for (const std::string &words : said) {
            EXPECT_NE(run.err.find(words), std::string::npos) << words << " not in:\n" << run.err;
        }
    }
}

// The final value suggested in the first case lies half a step beyond the level: 0.35 / 0.1 is
// about 3.5, well clear of 3, so rounding can no longer drop the third level.
INSTANTIATE_TEST_SUITE_P(
    Inputs, CliWindowLadderNotes,
    testing::Values(
        // 0.3 / 0.1 is 2.9999999999999996 in binary: the window stops at 0.2.
        NoteCase{"LevelNotReached",
                 {"--cycles", "1", "--step", "0.1", "--final", "0.3"},
                 {1, 0.1, 0.3, ZeroOption::WithZero},
                 {"未写出第 3 级幅值 0.3", "--final 0.35", "--decimals auto"},
                 {"level 3, 0.3, is not written", "--final 0.35", "--decimals auto"}},
        // 0.001 x 4 rounds to 0.00, 0.001 x 5 to 0.01.
        NoteCase{"LevelsWrittenAsZero",
                 {"--cycles", "1", "--step", "0.001", "--final", "0.01"},
                 {1, 0.001, 0.01, ZeroOption::WithZero},
                 {"不大于 0.004 的各级幅值（共 4 级）写作 0.00", "以 mm 代替 m"},
                 {"the levels up to 0.004 (4 of them) are written as 0.00", "mm rather than m"}}),
    [](const testing::TestParamInfo<NoteCase> &param) { return std::string(param.param.name); });

} // namespace
