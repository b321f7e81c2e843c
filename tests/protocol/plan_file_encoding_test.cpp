#include "protocol/plan_file.h"

#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace {

using protocol::PlanFileContent;
using protocol::PlanFileError;
using protocol::Stage;

// The bytes a spreadsheet saves for 幅值,循环次数 / 1.5,2 (CR LF after each line).
const std::string kUtf8 = "幅值,循环次数\r\n1.5,2\r\n";
const std::string kGb18030 = "\xB7\xF9\xD6\xB5,\xD1\xAD\xBB\xB7\xB4\xCE\xCA\xFD\r\n1.5,2\r\n";
// Excel's "Unicode text": UTF-16LE after FF FE, tabs between cells.
const std::string kUtf16Tabs{"\xFF\xFE\x45\x5E\x3C\x50\t\0\xAA\x5F\xAF\x73\x21\x6B\x70\x65"
                             "\r\0\n\0001\0.\0005\0\t\0002\0\r\0\n\0",
                             34};
const std::string kUtf16BigEndian{"\xFE\xFF\x5E\x45\x50\x3C\0,\x5F\xAA\x73\xAF\x6B\x21\x65\x70"
                                  "\0\r\0\n\0001\0.\0005\0,\0002\0\r\0\n",
                                  34};
const std::string kNotText =
    "含有 NUL 字节，或编码不是 UTF-8、带 BOM 的 UTF-16 或 GB18030，不是文本文件";

struct Encoded {
    const char *name;
    std::string bytes;
    std::string unit;          // of a good file
    std::size_t errorLine = 0; // of a bad one
};

class PlanFileEncodings : public testing::TestWithParam<Encoded>
{
};

TEST_P(PlanFileEncodings, ReadAsTheSameStagesOrNameTheLine)
{
    const Encoded &e = GetParam();
    const auto reading = protocol::readPlanText(e.bytes);
    if (e.errorLine != 0) {
        ASSERT_TRUE(std::holds_alternative<PlanFileError>(reading));
        EXPECT_EQ(std::get<PlanFileError>(reading).message,
                  "第" + std::to_string(e.errorLine) + "行：" + kNotText);
        return;
    }
    ASSERT_TRUE(std::holds_alternative<PlanFileContent>(reading))
        << std::get<PlanFileError>(reading).message;
    EXPECT_EQ(std::get<PlanFileContent>(reading).stages, (std::vector<Stage>{{1.5, 2}}));
    EXPECT_EQ(std::get<PlanFileContent>(reading).unit, e.unit);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, PlanFileEncodings,
    testing::Values(
        Encoded{"Utf8", kUtf8, ""}, Encoded{"Utf8WithMark", "\xEF\xBB\xBF" + kUtf8, ""},
        Encoded{"Utf16LittleEndianTabs", kUtf16Tabs, ""},
        Encoded{"Utf16BigEndian", kUtf16BigEndian, ""}, Encoded{"Gb18030", kGb18030, ""},
        // 幅值 (毫米) in GB18030: the unit comes out as UTF-8.
        Encoded{"Gb18030WithUnit",
                "\xB7\xF9\xD6\xB5 (\xBA\xC1\xC3\xD7),\xD1\xAD\xBB\xB7\xB4\xCE\xCA\xFD\r\n1.5,2\r\n",
                "毫米"},
        // 0xFF starts no character of GB18030 (nor of GBK, where Windows reads 0x80 as the euro
        // sign), and no character of UTF-8 either.
        Encoded{"NeitherUtf8NorGb18030", kGb18030 + "\xFF,1\r\n", "", 3},
        Encoded{"Utf8BrokenOnItsThirdLine", kUtf8 + "\xFF,1\r\n", "", 3},
        // A lone high surrogate on the second line.
        Encoded{"Utf16CutCharacter", kUtf16Tabs.substr(0, 20) + std::string("\x00\xD8", 2), "", 2},
        Encoded{"Utf16OddLength", kUtf16Tabs + "1", "", 3}),
    [](const testing::TestParamInfo<Encoded> &param) { return std::string(param.param.name); });

} // namespace
