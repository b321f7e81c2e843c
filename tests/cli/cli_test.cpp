#include "cli_process.h"
#include "loading_protocol.h"
#include "series_rows.h"
#include "table_writer.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using protocol::TableFormat;
using protocol::ZeroOption;
using Arguments = std::vector<std::string>;

constexpr const char *kOldContents = "an earlier export\r\n";

std::string contentsOf(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ProcessResult runCli(const Arguments &arguments, ProcessLaunch launch = {})
{
    launch.arguments = {TESSARIN_CLI};
    launch.arguments.insert(launch.arguments.end(), arguments.begin(), arguments.end());
    return runProcess(launch);
}

std::string joined(const Arguments &arguments)
{
    std::string text;
    for (const std::string &argument : arguments) {
        text += " [" + argument + "]";
    }
    return text;
}

// A fresh folder with an earlier export in it, which no failed run may change.
class CliTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::path(testing::TempDir()) / "tessarin_cli_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
        m_folder = pattern;
        m_existing = m_folder / "existing.csv";
        std::ofstream(m_existing, std::ios::binary) << kOldContents;
    }
    void TearDown() override
    {
        fs::permissions(m_folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(m_folder);
    }

    void expectExistingUnchanged() const
    {
        EXPECT_EQ(contentsOf(m_existing), kOldContents);
        EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1)
            << "something besides the earlier export is left in the folder";
    }

    fs::path m_folder;
    fs::path m_existing;
};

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
    Arguments arguments{"--output", m_existing.string()};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const ProcessResult run = runCli(arguments);
    EXPECT_EQ(run.exitStatus, 2) << joined(arguments) << "\n" << run.err;
    EXPECT_TRUE(run.out.empty());
    for (const std::string &named : c.named) {
        EXPECT_NE(run.err.find(named), std::string::npos) << named << " not in:\n" << run.err;
    }
    EXPECT_NE(run.err.find("请输入正确的相关数据"), std::string::npos) << run.err;
    expectExistingUnchanged();
}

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
        UsageCase{"EmptyFileName", {"--output", ""}, {"--output"}}),
    [](const testing::TestParamInfo<UsageCase> &param) { return std::string(param.param.name); });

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
    arguments.insert(arguments.end(), {"--output", m_existing.string()});
    const ProcessResult run = runCli(arguments);
    EXPECT_EQ(run.exitStatus, 1) << run.err;
    EXPECT_NE(run.err.find("请检查相关数据"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(GetParam().reason), std::string::npos) << run.err;
    expectExistingUnchanged();
}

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
        RefusalCase{"ProductOverflows", {"--cycles", "1e300", "--final", "1e300"}, "无法计算"}),
    [](const testing::TestParamInfo<RefusalCase> &param) { return std::string(param.param.name); });

TEST_F(CliTest, OutputThatCannotBeWrittenIsReportedWithTheSystemsReason)
{
    fs::create_directory(m_folder / "folder");
    const struct {
        fs::path target;
        int error;
    } cases[] = {{m_folder / "missing" / "out.csv", ENOENT}, {m_folder / "folder", EISDIR}};
    for (const auto &c : cases) {
        const ProcessResult run = runCli({"--output", c.target.string()});
        EXPECT_EQ(run.exitStatus, 3) << c.target;
        EXPECT_NE(run.err.find(c.target.string()), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(std::strerror(c.error)), std::string::npos) << run.err;
    }
    EXPECT_TRUE(fs::is_empty(m_folder / "folder"));
    fs::remove(m_folder / "folder");
    expectExistingUnchanged();
}

TEST_F(CliTest, AReadOnlyFolderIsReportedAndItsFileKept)
{
    fs::permissions(m_folder, fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(m_folder.c_str(), W_OK) == 0) {
        GTEST_SKIP() << "permissions do not stop this user (root) from writing";
    }
    for (const fs::path &target : {m_existing, m_folder / "new.csv"}) {
        const ProcessResult run = runCli({"--output", target.string()});
        EXPECT_EQ(run.exitStatus, 3) << target;
        EXPECT_NE(run.err.find(std::strerror(EACCES)), std::string::npos) << run.err;
    }
    fs::permissions(m_folder, fs::perms::owner_all);
    expectExistingUnchanged();
}

TEST_F(CliTest, ADiskThatFillsUpLeavesTheEarlierFile)
{
    ProcessLaunch limited;
    limited.fileSizeLimit = 8192;
    const ProcessResult run = runCli({"--cycles", "100", "--output", m_existing.string()}, limited);
    EXPECT_EQ(run.exitStatus, 3) << run.err;
    EXPECT_NE(run.err.find(std::strerror(EFBIG)), std::string::npos) << run.err;
    expectExistingUnchanged();

    ProcessLaunch full;
    full.standardOutputPath = "/dev/full";
    const ProcessResult toFull = runCli({}, full);
    EXPECT_EQ(toFull.exitStatus, 3);
    EXPECT_NE(toFull.err.find(std::strerror(ENOSPC)), std::string::npos) << toFull.err;
}

TEST(CliPipe, AReaderThatStopsEarlyEndsItQuietly)
{
    // The pipeline's status is the program's; a signal would make it 128 + 13.
    const std::string script = std::string("'") + TESSARIN_CLI +
                               "' --cycles 16383 --step 1 --final 1 --zero 否 --format tsv | "
                               "head -1; exit ${PIPESTATUS[0]}";
    ProcessLaunch pipeline;
    pipeline.arguments = {"/bin/bash", "-c", script};
    const ProcessResult run = runProcess(pipeline);
    EXPECT_EQ(run.out, "0\t0.00\r\n");
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
}

TEST(CliMemory, DoesNotGrowWithTheRows)
{
    // Two million rows, some 30 MB of table, against the defaults' 81.
    ProcessLaunch launch;
    launch.standardOutputPath = "/dev/null";
    const ProcessResult few = runCli({}, launch);
    const ProcessResult many =
        runCli({"--cycles", "999999.5", "--step", "1", "--final", "1", "--zero", "否"}, launch);
    ASSERT_EQ(few.exitStatus, 0) << few.err;
    ASSERT_EQ(many.exitStatus, 0) << many.err;
    EXPECT_LT(many.peakKib - few.peakKib, 4 * 1024);
}

TEST(CliHelp, ShowsAnExampleOfEachFormatAndTheExitStatuses)
{
    const ProcessResult run = runCli({"--help"});
    EXPECT_EQ(run.exitStatus, 0);
    for (const char *part : {"--output 加载制度.csv\n", "--format csv-comma-decimal",
                             "--format tsv", "退出状态", "  1  ", "  2  ", "  3  "}) {
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
    }
}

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

TEST_P(CliOutput, IsByteForByteTheWindowsExport)
{
    const OutputCase &c = GetParam();
    for (const auto &[formatName, format] : kFormats) {
        Arguments asked = c.arguments;
        asked.insert(asked.end(), {"--format", formatName});
        const protocol::TableOptions file = protocol::defaultTableOptions(format);
        protocol::TableOptions piped = file;
        piped.byteOrderMark = false;

        const ProcessResult toOutput = runCli(asked);
        ASSERT_EQ(toOutput.exitStatus, 0) << toOutput.err;
        EXPECT_EQ(toOutput.out, windowExport(c.inputs, piped)) << formatName;
        EXPECT_EQ(toOutput.err, "");

        Arguments toFileArguments = asked;
        toFileArguments.insert(toFileArguments.end(), {"--output", m_existing.string()});
        const ProcessResult toFile = runCli(toFileArguments);
        ASSERT_EQ(toFile.exitStatus, 0) << toFile.err;
        EXPECT_EQ(toFile.out, "");
        EXPECT_EQ(contentsOf(m_existing), windowExport(c.inputs, file)) << formatName;

        Arguments flippedArguments = asked;
        flippedArguments.emplace_back(file.header ? "--no-header" : "--header");
        piped.header = !file.header;
        const ProcessResult flipped = runCli(flippedArguments);
        EXPECT_EQ(flipped.out, windowExport(c.inputs, piped)) << formatName << " header flipped";
    }
}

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

} // namespace
