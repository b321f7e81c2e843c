/*
 * Feeds whole plan texts to the reader and checks that they give either the expected stages or an
 * error, then checks the writer, both byte for byte and by reading its output back. A reading is a
 * variant, so a test first asserts which alternative it holds and only then takes it out. Tables
 * of cases drive the parameterised suites; single tests cover English messages, the size limit and
 * files on disk. Where a message is checked it is compared in full, so rewording one in the reader
 * means changing it here too.
 */
#include "protocol/plan_file.h"
#include "protocol/plan_generators.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

namespace {

using protocol::PlanFileContent;
using protocol::PlanFileError;
using protocol::readPlanText;
using protocol::Stage;
using Stages = std::vector<Stage>;

// The UTF-8 byte order mark, which the reader accepts in front of the header and planFileText
// writes there.
const std::string kBom = "\xEF\xBB\xBF";
const std::string kHeader = "幅值,循环次数\r\n";
const std::string kMissingHeader = "缺少表头，第一行应为“幅值,循环次数”";
const std::string kUnknownHeader = "表头无法识别，应为“幅值,循环次数”或“amplitude,cycles”";
const std::string kNotText =
    "含有 NUL 字节，或编码不是 UTF-8、带 BOM 的 UTF-16 或 GB18030，不是文本文件";
const std::string kBadCycles = "循环次数须为 1 到 100000000 之间的整数";
const std::string kNoStages = "没有加载级";
// Only the end of a message: the column's name and the quoted cell come before it, as in
// 幅值“1,2,5”.
const std::string kAmbiguous = "的小数点不明确：含有两个逗号，或同时含有逗号和点";

// The text is a whole file with its own header, because separators and line breaks differ from
// case to case.
struct GoodFile {
    const char *name;
    std::string text;
    Stages stages;
};

class GoodPlanFiles : public testing::TestWithParam<GoodFile>
{
};

TEST_P(GoodPlanFiles, GiveTheirStages)
{
    const auto reading = readPlanText(GetParam().text);
    // The streamed message is evaluated only when the assertion fails, and then the variant does
    // hold the error, so std::get cannot throw there.
    ASSERT_TRUE(std::holds_alternative<PlanFileContent>(reading))
        << std::get<PlanFileError>(reading).message;
    EXPECT_EQ(std::get<PlanFileContent>(reading).stages, GetParam().stages);
}

// With semicolons or tabs between cells a comma can be the decimal mark, and a point is still
// accepted in the same file: "10,5;2" gives 10.5 with 2 cycles and "2.5;3" gives 2.5 with 3.
// Cycles may be written as a whole decimal, so "3,0" in a tab file is 3. Empty cells at the end of
// a line and empty lines at the end of the file are dropped, whereas an empty line between stages
// is an error (see BadPlanFiles).
INSTANTIATE_TEST_SUITE_P(
    Texts, GoodPlanFiles,
    testing::Values(
        GoodFile{"ByteOrderMarkAndCrLf", kBom + kHeader + "1.5,2\r\n3,1\r\n", {{1.5, 2}, {3, 1}}},
        GoodFile{"NoMarkLineFeeds", "幅值,循环次数\n0.25,4\n", {{0.25, 4}}},
        GoodFile{"EnglishHeaderAnyCase", "Amplitude,CYCLES\r\n7,1\r\n", {{7, 1}}},
        GoodFile{"SemicolonsWithCommaDecimals",
                 kBom + "幅值;循环次数\r\n10,5;2\r\n2.5;3\r\n",
                 {{10.5, 2}, {2.5, 3}}},
        // As a spreadsheet whose decimal mark is "," saves text.
        GoodFile{"TabsWithCommaDecimals",
                 "幅值\t循环次数\r\n10,5\t2\r\n2.5\t3,0\r\n",
                 {{10.5, 2}, {2.5, 3}}},
        GoodFile{"TrailingEmptyLinesAndCells",
                 kHeader + "1,2,\r\n3,4,,\r\n\r\n,,\r\n\r\n",
                 {{1, 2}, {3, 4}}},
        GoodFile{"NoFinalLineBreak", kHeader + "1,2\r\n3,4", {{1, 2}, {3, 4}}},
        GoodFile{"QuotedCells", kHeader + "\"1.5\",\"2\"\r\n", {{1.5, 2}}},
        GoodFile{"ExponentsAndWholeDecimals",
                 kHeader + "2.5E1,3.0\r\n1e-05,2\r\n",
                 {{25, 3}, {1e-05, 2}}},
        GoodFile{"CarriageReturnsAlone", "幅值,循环次数\r1,1\r2,2\r", {{1, 1}, {2, 2}}},
        GoodFile{"BlanksAroundNumbers", kHeader + " 1.5 ,\t2\r\n", {{1.5, 2}}}),
    [](const testing::TestParamInfo<GoodFile> &param) { return std::string(param.param.name); });

struct BadFile {
    const char *name;
    std::string text;
    std::size_t line;
    std::string problem;
};

class BadPlanFiles : public testing::TestWithParam<BadFile>
{
};

TEST_P(BadPlanFiles, NameTheLineAndTheProblem)
{
    const BadFile &bad = GetParam();
    const auto reading = readPlanText(bad.text);
    ASSERT_TRUE(std::holds_alternative<PlanFileError>(reading));
    const auto &error = std::get<PlanFileError>(reading);
    EXPECT_EQ(error.line, bad.line);
    EXPECT_EQ(error.message,
              bad.line == 0 ? bad.problem : "第" + std::to_string(bad.line) + "行：" + bad.problem);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BadPlanFiles,
    testing::Values(
        BadFile{"Empty", "", 1, kMissingHeader}, BadFile{"MarkAlone", kBom, 1, kMissingHeader},
        BadFile{"NumbersWithoutHeader", kBom + "1.5,2\r\n", 1, kMissingHeader},
        BadFile{"EmptyFirstLine", "\r\n" + kHeader + "1,1\r\n", 1, kMissingHeader},
        BadFile{"UnknownHeader", "amp,cyc\r\n1,2\r\n", 1, kUnknownHeader},
        BadFile{"HeaderWithAThirdColumn", "幅值,循环次数,备注\r\n", 1,
                "表头第3列“备注”无法识别，其后可有的列为负向幅值、峰值停留、速率"},
        BadFile{"AmplitudeNotANumber", kHeader + "1,1\r\nabc,2\r\n", 3, "幅值“abc”不是数字"},
        BadFile{"CommaDecimalInACommaFile", kHeader + "\"1,5\",2\r\n", 2, "幅值“1,5”不是数字"},
        BadFile{"CyclesNotANumber", kHeader + "1,two\r\n", 2, "循环次数“two”不是数字"},
        BadFile{"LongCellQuotedShort", kHeader + std::string(30, '9') + "x,1\r\n", 2,
                "幅值“" + std::string(24, '9') + "…”不是数字"},
        BadFile{"ZeroAmplitude", kHeader + "0,1\r\n", 2, "幅值须大于 0"},
        BadFile{"NegativeAmplitude", kHeader + "2,1\r\n-1,1\r\n", 3, "幅值须大于 0"},
        BadFile{"AmplitudeTooLarge", kHeader + "2e8,1\r\n", 2, "幅值超过上限 100000000"},
        BadFile{"ZeroCycles", kHeader + "1,0\r\n", 2, kBadCycles},
        BadFile{"NegativeCycles", kHeader + "1,-1\r\n", 2, kBadCycles},
        BadFile{"FractionalCycles", kHeader + "1,2.5\r\n", 2, kBadCycles},
        BadFile{"EndlessCycles", kHeader + "1,1e300\r\n", 2, kBadCycles},
        BadFile{"OneCell", kHeader + "1\r\n", 2, "应有两个单元格：幅值和循环次数"},
        BadFile{"ThreeCells", kHeader + "1,2,3\r\n", 2, "应有两个单元格：幅值和循环次数"},
        BadFile{"EmptyLineBetweenStages", kHeader + "1,1\r\n\r\n\r\n2,1\r\n", 3,
                "此行为空，阶段之间不能有空行"},
        BadFile{"EmptyCellsBetweenStages", kHeader + "1,1\r\n,\r\n2,1\r\n", 3,
                "此行为空，阶段之间不能有空行"},
        BadFile{"MixedLineBreaksCounted", "幅值,循环次数\n1,1\r\n2,1\r3,1\n0,1\n", 5,
                "幅值须大于 0"},
        BadFile{"UnclosedQuote", kHeader + "1,1\r\n\"2,1\r\n", 3, "引号不成对"},
        BadFile{"StrayQuote", kHeader + "1\"2,1\r\n", 2, "引号不成对"},
        BadFile{"NulByte", kHeader + "1,1\r\n" + std::string("1,\0\r\n", 5), 3, kNotText},
        BadFile{"InvalidUtf8", kHeader + "1,1\r\n2,1\r\n\xff,1\r\n", 4, kNotText},
        BadFile{"CodePointAboveUnicode", kHeader + "\xf4\x90\x80\x80,1\r\n", 2, kNotText},
        BadFile{"EncodedSurrogate", kHeader + "\xed\xa0\x80,1\r\n", 2, kNotText},
        BadFile{"CutCharacter", "幅值,循环\xe6\xac\r\n", 1, kNotText},
        BadFile{"HeaderAlone", kBom + kHeader, 0, kNoStages},
        BadFile{"HeaderAndEmptyLines", kHeader + "\r\n,\r\n", 0, kNoStages},
        BadFile{"TabsCommaAndPoint", "幅值\t循环次数\r\n1,250.5\t2\r\n", 2,
                "幅值“1,250.5”" + kAmbiguous},
        BadFile{"TabsTwoCommas", "幅值\t循环次数\r\n1\t2\r\n1,2,5\t2\r\n", 3,
                "幅值“1,2,5”" + kAmbiguous},
        BadFile{"SemicolonsCommaAndPoint", "幅值;循环次数\r\n1;1,250.5\r\n", 2,
                "循环次数“1,250.5”" + kAmbiguous},
        BadFile{"SemicolonsTwoCommas", "幅值;循环次数;峰值停留\r\n1;2;1,2,5\r\n", 2,
                "峰值停留“1,2,5”" + kAmbiguous}),
    [](const testing::TestParamInfo<BadFile> &param) { return std::string(param.param.name); });

// The other reader tests leave the language out and get Chinese. Here the same two kinds of error,
// one without a line and one with, are asked for in English.
TEST(PlanFileLanguage, EnglishMessagesNameTheLineAndTheColumn)
{
    const auto headerAlone = readPlanText(kHeader, protocol::Language::English);
    ASSERT_TRUE(std::holds_alternative<PlanFileError>(headerAlone));
    EXPECT_EQ(std::get<PlanFileError>(headerAlone).message, "no stages");
    const auto ambiguous =
        readPlanText("amplitude\tcycles\r\n1,250.5\t2\r\n", protocol::Language::English);
    ASSERT_TRUE(std::holds_alternative<PlanFileError>(ambiguous));
    EXPECT_EQ(std::get<PlanFileError>(ambiguous).message,
              "line 2: the amplitude “1,250.5” is ambiguous: with two commas, or a comma and a "
              "point, its decimal mark is unclear");
}

// Ten megabytes is below the size limit, so these texts are really examined and not turned away
// for their length.
TEST(PlanFileLimits, TenMegabytesOfJunkAreRefusedAtTheirFirstLine)
{
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(1);
    std::string binary(10 << 20, '\0');
    for (char &c : binary) {
        c = static_cast<char>(random());
    }
    const auto binaryReading = readPlanText(binary);
    ASSERT_TRUE(std::holds_alternative<PlanFileError>(binaryReading));
    EXPECT_EQ(std::get<PlanFileError>(binaryReading).line, 1U);

    // This text is valid UTF-8 and one single line, so it gets past the encoding check and fails
    // as a header. The message must not carry the ten-megabyte line along.
    const auto textReading = readPlanText(std::string(10 << 20, 'x'));
    ASSERT_TRUE(std::holds_alternative<PlanFileError>(textReading));
    EXPECT_EQ(std::get<PlanFileError>(textReading).message, "第1行：" + kUnknownHeader);
}

// Checks both sides of the limit: a file that just fits is read to its end, and one stage more is
// refused.
TEST(PlanFileLimits, OverSixteenMegabytesIsRefusedUnread)
{
    const std::string stage = "1,1\r\n";
    std::string text = kHeader;
    // Stops when another five-byte stage would no longer fit, so the text ends at most four bytes
    // short of the limit.
    while (text.size() + stage.size() <= protocol::kMaxPlanFileBytes) {
        text += stage;
    }
    const auto atTheLimit = readPlanText(text);
    ASSERT_TRUE(std::holds_alternative<PlanFileContent>(atTheLimit));
    // Three million stages of five bytes are 15,000,000 bytes, so a count above that shows that
    // the reader did not stop early.
    EXPECT_GT(std::get<PlanFileContent>(atTheLimit).stages.size(), 3'000'000U);

    // The loop ended because this stage does not fit, so adding it is certain to pass the limit.
    text += stage;
    const auto over = readPlanText(text);
    ASSERT_TRUE(std::holds_alternative<PlanFileError>(over));
    EXPECT_EQ(std::get<PlanFileError>(over).line, 0U);
    EXPECT_EQ(std::get<PlanFileError>(over).message, "文件超过 16 MB，不是加载方案文件");
}

TEST(PlanFileText, IsTheHeaderAndOneLinePerStage)
{
    // The amplitudes 1e8 and 1e-5 are there because the file must spell them out, as 100000000 and
    // 0.00001, without an exponent. No stage has a hold, a rate or a negative amplitude, so the
    // header has just its two columns.
    const protocol::LoadingPlan plan{{{11.25, 6}, {0.1, 2}, {1e8, 1}, {1e-5, 3}},
                                     protocol::ZeroOption::WithoutZero};
    EXPECT_EQ(protocol::planFileText(plan),
              kBom + kHeader + "11.25,6\r\n0.1,2\r\n100000000,1\r\n0.00001,3\r\n");
}

TEST(PlanFileText, ReadsBackToTheSameStages)
{
    std::mt19937_64 random(3);
    // Both ranges stay within what the reader accepts: amplitudes above 0 and up to 100000000,
    // cycles from 1 to 100000000. A value outside them would make the reading fail for a reason
    // this test is not about.
    std::uniform_real_distribution<double> amplitude(1e-6, 1e8);
    std::uniform_int_distribution<std::int64_t> cycles(1, 100'000'000);
    protocol::LoadingPlan plan;
    for (int i = 0; i < 2000; ++i) {
        plan.stages.push_back({amplitude(random), cycles(random)});
    }
    const auto reading = readPlanText(protocol::planFileText(plan));
    ASSERT_TRUE(std::holds_alternative<PlanFileContent>(reading));
    // No tolerance is given, so the writer must put out enough digits for each amplitude to read
    // back as the same double.
    EXPECT_EQ(std::get<PlanFileContent>(reading).stages, plan.stages);
}

// Gives each test a folder of its own under the system's temporary folder.
class PlanFileOnDisk : public testing::Test
{
protected:
    void SetUp() override
    {
        // The random number keeps test runs going on at the same time out of each other's folders.
        m_folder = std::filesystem::temp_directory_path() /
                   ("plan_file_test_" + std::to_string(std::random_device()()));
        std::filesystem::create_directory(m_folder);
    }
    // GoogleTest calls this after a failed ASSERT too, so the folder does not stay behind.
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::filesystem::path m_folder;
};

TEST_F(PlanFileOnDisk, ReadsAWrittenFile)
{
    const protocol::LoadingPlan plan{{{2.5, 3}, {5, 2}}, protocol::ZeroOption::WithZero};
    // The name is not ASCII on purpose: the path has to reach the file system intact.
    const auto path = m_folder / "方案.csv";
    // Binary mode keeps the CR LF pairs as they are where text mode would turn each LF into CR LF.
    // The temporary stream is destroyed at the end of the statement, which closes the file before
    // it is read.
    std::ofstream(path, std::ios::binary) << protocol::planFileText(plan);
    const auto reading = protocol::readPlanFile(path);
    ASSERT_TRUE(std::holds_alternative<PlanFileContent>(reading));
    EXPECT_EQ(std::get<PlanFileContent>(reading).stages, plan.stages);
}

TEST_F(PlanFileOnDisk, GivesTheSystemsReasonWhenItCannotRead)
{
    // The first path was never created in the fresh folder; the second is the folder itself, which
    // exists but is no file. They must give different reasons.
    const struct {
        std::filesystem::path path;
        std::string chinese;
        std::string english;
    } cases[] = {
        {m_folder / "missing.csv",
         "无法读取文件“" + (m_folder / "missing.csv").string() + "”：文件或文件夹不存在",
         "cannot read the file “" + (m_folder / "missing.csv").string() +
             "”: no such file or folder"},
        {m_folder, "无法读取文件“" + m_folder.string() + "”：这是一个文件夹",
         "cannot read the file “" + m_folder.string() + "”: it is a folder"},
    };
    for (const auto &one : cases) {
        const auto chinese = protocol::readPlanFile(one.path);
        ASSERT_TRUE(std::holds_alternative<PlanFileError>(chinese)) << one.path;
        // The file gave no text, so there is no line to name.
        EXPECT_EQ(std::get<PlanFileError>(chinese).line, 0U);
        EXPECT_EQ(std::get<PlanFileError>(chinese).message, one.chinese);
        const auto english = protocol::readPlanFile(one.path, protocol::Language::English);
        ASSERT_TRUE(std::holds_alternative<PlanFileError>(english)) << one.path;
        EXPECT_EQ(std::get<PlanFileError>(english).message, one.english);
    }
}

} // namespace

namespace {

// The problem, where there is one, is the full message with its line prefix.
struct ColumnsFile {
    const char *name;
    std::string text;
    std::string firstProblem; // empty for a good file
};

class PlanFileColumns : public testing::TestWithParam<ColumnsFile>
{
};

// The expected values are written into the body, so every good file of this suite must describe
// the same two stages: the first with a negative amplitude of 0 and a hold of 5, the second with a
// rate of 0.5 alone.
TEST_P(PlanFileColumns, ReadByHeaderNameOrNameTheProblem)
{
    const auto reading = readPlanText(GetParam().text);
    if (!GetParam().firstProblem.empty()) {
        ASSERT_TRUE(std::holds_alternative<PlanFileError>(reading));
        EXPECT_EQ(std::get<PlanFileError>(reading).message, GetParam().firstProblem);
        return;
    }
    ASSERT_TRUE(std::holds_alternative<PlanFileContent>(reading))
        << std::get<PlanFileError>(reading).message;
    const auto &content = std::get<PlanFileContent>(reading);
    ASSERT_EQ(content.stages.size(), 2U);
    EXPECT_EQ(content.unit, "mm");
    // A written 0 is a value of its own. An empty optional would compare unequal to 0.0, so this
    // tells "0" from an empty cell, which leaves the field unset.
    EXPECT_EQ(content.stages[0].negativeAmplitude, 0.0);
    EXPECT_EQ(content.stages[0].holdSeconds, 5.0);
    EXPECT_FALSE(content.stages[0].rate);
    EXPECT_FALSE(content.stages[1].negativeAmplitude);
    EXPECT_FALSE(content.stages[1].holdSeconds);
    EXPECT_EQ(content.stages[1].rate, 0.5);
}

// Cells are matched to the optional columns by the header's names. In ChineseAnyOrder the row
// "2,1,,5,0" has an empty rate, a hold of 5 and a negative amplitude of 0, while "3,2,0.5" ends
// after the rate and leaves the other two unset. A row may be shorter than the header but not
// longer: four cells under three columns are refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, PlanFileColumns,
    testing::Values(
        ColumnsFile{"ChineseAnyOrder",
                    "幅值 (mm),循环次数,速率,峰值停留,负向幅值\r\n2,1,,5,0\r\n3,2,0.5\r\n", ""},
        ColumnsFile{"EnglishTabs",
                    "amplitude (mm)\tcycles\tNegative Amplitude\thold\trate\r\n2\t1\t0\t5\r\n"
                    "3\t2\t\t\t0.5\r\n",
                    ""},
        ColumnsFile{"RepeatedColumn", "幅值,循环次数,速率,速率\r\n", "第1行：表头第4列“速率”重复"},
        ColumnsFile{"UnitOnCycles", "幅值,循环次数 (mm)\r\n",
                    "第1行：表头无法识别，应为“幅值,循环次数”或“amplitude,cycles”"},
        ColumnsFile{"NegativeBelowZero", "幅值,循环次数,负向幅值\r\n1,1,-1\r\n",
                    "第2行：负向幅值须不小于 0"},
        ColumnsFile{"HoldNotANumber", "幅值,循环次数,峰值停留\r\n1,1,x\r\n",
                    "第2行：峰值停留“x”不是数字"},
        ColumnsFile{"RateOfZero", "幅值,循环次数,速率\r\n1,1,0\r\n", "第2行：速率须为大于 0 的数"},
        ColumnsFile{"MoreCellsThanColumns", "幅值,循环次数,速率\r\n1,1,2,3\r\n",
                    "第2行：应有 2 到 3 个单元格，与表头的列对应"}),
    [](const testing::TestParamInfo<ColumnsFile> &param) { return std::string(param.param.name); });

TEST(PlanFileText, WritesTheUnitTheUsedColumnsAndNoFloatingPointNoise)
{
    // 0.7 x 3 is 2.0999999999999996 in binary; the ladder keeps its level as 2.1.
    protocol::LoadingPlan plan;
    // The generator returns a refusal or nothing, so false means that the levels 0.7, 1.4 and 2.1
    // were added.
    ASSERT_FALSE(protocol::appendLinearLadder(plan, "0.7", "2.1", 2));
    plan.unit = "mm";
    // One stage with a hold is enough to bring in the column; the other stages then get an empty
    // cell, as in "0.7,2,".
    plan.stages[1].holdSeconds = 2.5;
    EXPECT_EQ(protocol::planFileText(plan),
              kBom + "幅值 (mm),循环次数,峰值停留\r\n0.7,2,\r\n1.4,2,2.5\r\n2.1,2,\r\n");
    const auto reading = readPlanText(protocol::planFileText(plan));
    ASSERT_TRUE(std::holds_alternative<PlanFileContent>(reading));
    EXPECT_EQ(std::get<PlanFileContent>(reading).stages, plan.stages);
    EXPECT_EQ(std::get<PlanFileContent>(reading).unit, "mm");
}

} // namespace
