/*
 * Holds two constant tables of message patterns, one for each language, and picks one by
 * reference. The entries are plain text with numbered places, and nothing is filled in here.
 */
#include "protocol/plan_file_texts.h"

namespace protocol {
namespace {

// The limit of 16 MB is written out here and in the English table, so both must change with
// kMaxPlanFileBytes. The 2 in cellsForColumns is fixed as well, for the amplitude and cycles a
// stage needs.
constexpr PlanFileTexts kChinese{
    .onLine = "第{1}行：{2}",
    .tooLarge = "文件超过 16 MB，不是加载方案文件",
    .cannotRead = "无法读取文件“{1}”：{2}",
    .headerExpected = "缺少表头，第一行应为“幅值,循环次数”",
    .headerUnknown = "表头无法识别，应为“幅值,循环次数”或“amplitude,cycles”",
    .columnUnknown = "表头第{1}列{2}无法识别，其后可有的列为{3}",
    .columnRepeated = "表头第{1}列{2}重复",
    .nameSeparator = "、",
    .unpairedQuote = "引号不成对",
    .notText = "含有 NUL 字节，或编码不是 UTF-8、带 BOM 的 UTF-16 或 GB18030，不是文本文件",
    .emptyLine = "此行为空，阶段之间不能有空行",
    .twoCells = "应有两个单元格：幅值和循环次数",
    .cellsForColumns = "应有 2 到 {1} 个单元格，与表头的列对应",
    .cellsInTableOrder = "应有两个单元格：幅值和循环次数，其后可有负向幅值、峰值停留和速率",
    .noStages = "没有加载级",
    .ambiguousNumber = "{1}{2}的小数点不明确：含有两个逗号，或同时含有逗号和点",
};

// Designated initialisers must follow the order of the struct's members, and a pointer left out
// would be null. Where a text is split, its pieces join without a gap, so the space before the
// break belongs to the text.
constexpr PlanFileTexts kEnglish{
    .onLine = "line {1}: {2}",
    .tooLarge = "the file is over 16 MB, not a plan file",
    .cannotRead = "cannot read the file “{1}”: {2}",
    .headerExpected = "the header is missing: the first line must be “amplitude,cycles”",
    .headerUnknown =
        "the header is not recognised: it must be “幅值,循环次数” or “amplitude,cycles”",
    .columnUnknown = "column {1} of the header, {2}, is not recognised; the columns that may "
                     "follow are {3}",
    .columnRepeated = "column {1} of the header, {2}, is repeated",
    .nameSeparator = ", ",
    .unpairedQuote = "a quote is not closed",
    .notText = "it holds a NUL byte, or is not UTF-8, UTF-16 with a BOM or GB18030: not a text "
               "file",
    .emptyLine = "the line is empty; there can be no empty lines between stages",
    .twoCells = "there must be two cells: the amplitude and the cycles",
    .cellsForColumns = "there must be 2 to {1} cells, as the header's columns",
    .cellsInTableOrder = "there must be two cells, the amplitude and the cycles, then optionally "
                         "the negative amplitude, hold and rate",
    .noStages = "no stages",
    .ambiguousNumber = "the {1} {2} is ambiguous: with two commas, or a comma and a point, its "
                       "decimal mark is unclear",
};

} // namespace

// Any value but English gives the Chinese table. The reference is to a constant that lasts as long
// as the program.
const PlanFileTexts &planFileTexts(Language language)
{
    return language == Language::English ? kEnglish : kChinese;
}

} // namespace protocol
