/*
 * Checks the reading of two columns of typed text, times and amplitudes, into lines of plain
 * decimals. One test feeds single texts to the number check; the other runs once for each entry of
 * a case table, hands both column texts to the reader and looks at the variant that comes back.
 * That variant holds either the lines of both columns or a sentence saying what is wrong, and the
 * refusal text of the case decides which of the two is expected.
 */
#include "protocol/edited_columns.h"

#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace {

using protocol::Language;
using Lines = std::vector<std::string>;

TEST(PlainDecimal, TakesASignDigitsAndAFractionOnly)
{
    for (const char *line : {"0", "-0", "+5", "55.55", "-12.50", "007", "0.000001"}) {
        EXPECT_TRUE(protocol::isPlainDecimal(line)) << '"' << line << '"';
    }
    // A point needs a digit on both sides, so ".5" and "5." fail; exponents, commas, blanks, a
    // second sign and digits outside ASCII fail too.
    for (const char *line : {"", "-", "+", ".5", "5.", "-.5", "1e3", "1,5", " 5", "5 ", "--5",
                             "+-5", "5.5.5", "abc", "0x10", "\xEF\xBC\x91" /* a full-width 1 */}) {
        EXPECT_FALSE(protocol::isPlainDecimal(line)) << '"' << line << '"';
    }
}

struct ColumnsCase {
    const char *name;
    const char *times;
    const char *amplitudes;
    Language language;
    Lines readTimes; // when read
    Lines readAmplitudes;
    // Empty means the texts must be read, and filled means they must be refused in exactly these
    // words; the two line lists are compared only in the first case.
    std::string refusal; // when refused
};

class EditedColumns : public testing::TestWithParam<ColumnsCase>
{
};

TEST_P(EditedColumns, AreReadLineByLineOrRefusedByName)
{
    const ColumnsCase &c = GetParam();
    const auto read = protocol::readEditedColumns(c.times, c.amplitudes, c.language);
    if (c.refusal.empty()) {
        const auto *columns = std::get_if<protocol::EditedColumns>(&read);
        // The message is streamed only when the check fails, and then the variant holds the
        // refusal for std::get to take.
        ASSERT_NE(columns, nullptr) << std::get<std::string>(read);
        EXPECT_EQ(columns->times, c.readTimes);
        EXPECT_EQ(columns->amplitudes, c.readAmplitudes);
    } else {
        const auto *refusal = std::get_if<std::string>(&read);
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(*refusal, c.refusal);
    }
}

// Ends the Chinese refusals of a single line; those for unequal line counts do without it.
const std::string kRule = "：每行须为一个数，可带正负号和小数点，如 -12.5";

INSTANTIATE_TEST_SUITE_P(
    Texts, EditedColumns,
    testing::Values(
        ColumnsCase{"AsTyped",
                    "0\r\n1\r\n2\r\n",
                    "0.00\r\n+10.5\r\n-007\r\n",
                    Language::Chinese,
                    {"0", "1", "2"},
                    {"0.00", "+10.5", "-007"},
                    {}},
        ColumnsCase{"BlankLinesAtTheEndAndFeedsAlone",
                    "0\n1\n\n \r\n\t\n",
                    "0.00\r\n55.55",
                    Language::Chinese,
                    {"0", "1"},
                    {"0.00", "55.55"},
                    {}},
        ColumnsCase{"NoLines", "", "\r\n", Language::Chinese, {}, {}, {}},
        ColumnsCase{"AWord",
                    "0\r\n1\r\n",
                    "0.00\r\nabc\r\n",
                    Language::Chinese,
                    {},
                    {},
                    "幅值列第2行“abc”不是数字" + kRule},
        ColumnsCase{"ABlankLineBetween",
                    "0\r\n\r\n2\r\n",
                    "0.00\r\n1.00\r\n2.00\r\n",
                    Language::Chinese,
                    {},
                    {},
                    "时间列第2行“”不是数字" + kRule},
        ColumnsCase{"TheTimesFirst",
                    "0\r\n1,5\r\n",
                    "x\r\n0.00\r\n",
                    Language::Chinese,
                    {},
                    {},
                    "时间列第2行“1,5”不是数字" + kRule},
        ColumnsCase{"ALongLineCut",
                    "0\r\n",
                    "12345678901234567890123456789x\r\n",
                    Language::English,
                    {},
                    {},
                    "line 1 of the amplitude column, “123456789012345678901234…”, is not a "
                    "number: each line must be one number, with an optional sign and decimal "
                    "point, such as -12.5"},
        ColumnsCase{"MoreAmplitudes",
                    "0\r\n1\r\n",
                    "0.00\r\n1.00\r\n2.00\r\n",
                    Language::Chinese,
                    {},
                    {},
                    "幅值列有3行，比时间列的2行多，两列的行数须相同"},
        ColumnsCase{"MoreTimes",
                    "0\r\n1\r\n2\r\n",
                    "0.00\r\n",
                    Language::English,
                    {},
                    {},
                    "the time column has 3 lines, more than the 1 of the amplitude column; the "
                    "two columns must have as many lines"}),
    [](const testing::TestParamInfo<ColumnsCase> &param) { return std::string(param.param.name); });

} // namespace
