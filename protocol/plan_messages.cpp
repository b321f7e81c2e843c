#include "protocol/plan_messages.h"

#include "protocol/message_pattern.h"
#include "protocol/number_writing.h"
#include "protocol/plan_columns.h"
#include "protocol/stage_values.h"

namespace protocol {
namespace {

// The wording of each message in one language; {1} … are the values each is filled with.
struct PlanTexts {
    const char *stage;        // {1} the stage's number
    const char *stageProblem; // {1} the stage, {2} its problem
    const char *holdWithoutSeconds;
    const char *tooManyRows; // {1} the row limit
    const char *notPositiveFinite;
    const char *ratioNotAboveOne;
    const char *firstAboveFinal;
    const char *untilBelowFirst;
    const char *noMultiples;
    const char *notWhole;
    const char *wrongValueCount;
    const char *unrecognisedZeroOption;
    const char *decimalsOutOfRange; // {1} the most decimals
    const char *unitNotAllowed;     // {1} the most characters
    const char *invalidTimeMode;
    const char *timeNotFinite;
    const char *oneStageTooFine;  // {1} the stage, {2} its amplitude, {3} as shown
    const char *twoStagesTooFine; // {1}, {2} the stages, {3}, {4} their amplitudes, {5}
    const char *notANumber;       // {1} the column, {2} the cell quoted
};

constexpr PlanTexts kChinese{
    .stage = "第{1}级",
    .stageProblem = "{1}：{2}",
    .holdWithoutSeconds = "峰值停留只用于以秒计的时间（速率或周期），时间为点序号时不能停留",
    .tooManyRows = "按这些数据生成的加载制度将超过{1}行的上限",
    .notPositiveFinite = "数值须为大于 0 的有限数",
    .ratioNotAboveOne = "比值须大于 1",
    .firstAboveFinal = "第一级幅值大于最终幅值",
    .untilBelowFirst = "结束幅值小于预设的第一级幅值",
    .noMultiples = "最大倍数须不小于 1",
    .notWhole = "最大倍数须为整数",
    .wrongValueCount = "给出的数值个数与预设所需的不符",
    .unrecognisedZeroOption = "“中间值是否包含0”须为“是”或“否”",
    .decimalsOutOfRange = "幅值的小数位数须为 0 到 {1} 之间的整数",
    .unitNotAllowed = "单位不能含有逗号、分号、制表符、引号或换行，且不超过 {1} 个字符",
    .invalidTimeMode = "速率或周期须为大于 0 的数",
    .timeNotFinite = "按这些数据生成的加载制度时间过长，无法计算",
    .oneStageTooFine = "窗口的幅值列只有两位小数，{1}的幅值 {2} 写作 {3}，"
                       "无法生成到窗口；请用“导出表格”写出此加载制度，或改用较大的单位",
    .twoStagesTooFine = "窗口的幅值列只有两位小数，{1}与{2}的幅值 {3}、{4} 都写作 {5}，"
                        "无法生成到窗口；请用“导出表格”写出此加载制度，或改用较大的单位",
    .notANumber = "{1}{2}不是数字",
};

constexpr PlanTexts kEnglish{
    .stage = "stage {1}",
    .stageProblem = "{1}: {2}",
    .holdWithoutSeconds = "a hold at the peaks needs the time in seconds (a rate or a period), "
                          "not point numbers",
    .tooManyRows = "these values would give more than the limit of {1} rows",
    .notPositiveFinite = "the values must be finite numbers above 0",
    .ratioNotAboveOne = "the ratio must be above 1",
    .firstAboveFinal = "the first amplitude is above the final one",
    .untilBelowFirst = "the end amplitude is below the preset's first amplitude",
    .noMultiples = "the last multiple must be at least 1",
    .notWhole = "the last multiple must be a whole number",
    .wrongValueCount = "the number of values does not match what the preset takes",
    .unrecognisedZeroOption = "the return to zero must be 是 (with) or 否 (without)",
    .decimalsOutOfRange = "the amplitude's decimals must be a whole number from 0 to {1}",
    .unitNotAllowed = "the unit may not hold a comma, semicolon, tab, quote or line break, and "
                      "has at most {1} characters",
    .invalidTimeMode = "the rate or period must be a number above 0",
    .timeNotFinite = "these values give times too long to work out",
    .oneStageTooFine = "the window's amplitude column has two decimals: the amplitude {2} of {1} "
                       "shows as {3}, so it cannot go to the window; export the table instead, "
                       "or use a larger unit",
    .twoStagesTooFine = "the window's amplitude column has two decimals: the amplitudes {3} and "
                        "{4} of {1} and {2} both show as {5}, so they cannot go to the window; "
                        "export the table instead, or use a larger unit",
    .notANumber = "the {1} {2} is not a number",
};

const PlanTexts &textsIn(Language language)
{
    return language == Language::English ? kEnglish : kChinese;
}

std::string stageName(const PlanTexts &texts, std::size_t index)
{
    return filled(texts.stage, {std::to_string(index + 1)});
}

} // namespace

std::string quotedCell(std::string_view cell)
{
    if (cell.size() <= kQuotedBytes) {
        return "“" + std::string(cell) + "”";
    }
    std::size_t cut = kQuotedBytes;
    while (cut > 0 && (static_cast<unsigned char>(cell[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return "“" + std::string(cell.substr(0, cut)) + "…”";
}

std::string notANumberMessage(PlanColumn column, std::string_view cell, Language language)
{
    return filled(textsIn(language).notANumber, {columnName(column, language), quotedCell(cell)});
}

std::string tooManyRowsMessage(std::int64_t rowLimit, Language language)
{
    return filled(textsIn(language).tooManyRows, {std::to_string(rowLimit)});
}

std::string generatorRefusalMessage(GeneratorRefusal refusal, Language language)
{
    const PlanTexts &texts = textsIn(language);
    switch (refusal) {
    case GeneratorRefusal::NotPositiveFinite:
        return texts.notPositiveFinite;
    case GeneratorRefusal::AmplitudeTooLarge:
        return stageFaultMessage(StageFault::AmplitudeTooLarge, language);
    case GeneratorRefusal::RatioNotAboveOne:
        return texts.ratioNotAboveOne;
    case GeneratorRefusal::FirstAboveFinal:
        return texts.firstAboveFinal;
    case GeneratorRefusal::UntilBelowFirst:
        return texts.untilBelowFirst;
    case GeneratorRefusal::NoMultiples:
        return texts.noMultiples;
    case GeneratorRefusal::NotWhole:
        return texts.notWhole;
    case GeneratorRefusal::WrongValueCount:
        return texts.wrongValueCount;
    case GeneratorRefusal::TooFewCycles:
        return stageFaultMessage(StageFault::CyclesOutOfRange, language);
    case GeneratorRefusal::TooManyRows:
        break;
    }
    return tooManyRowsMessage(kMaxPlanRows, language);
}

std::string planRefusalMessage(const PlanSummary &summary, std::int64_t rowLimit, Language language)
{
    if (!summary.refusal) {
        return {};
    }
    const PlanTexts &texts = textsIn(language);
    switch (*summary.refusal) {
    case PlanRefusal::UnrecognisedZeroOption:
        return texts.unrecognisedZeroOption;
    case PlanRefusal::DecimalsOutOfRange:
        return filled(texts.decimalsOutOfRange, {std::to_string(kMaxDecimals)});
    case PlanRefusal::UnitNotAllowed:
        return filled(texts.unitNotAllowed, {std::to_string(kMaxUnitCharacters)});
    case PlanRefusal::TooManyRows:
        return tooManyRowsMessage(rowLimit, language);
    case PlanRefusal::InvalidTimeMode:
        return texts.invalidTimeMode;
    case PlanRefusal::TimeNotFinite:
        return texts.timeNotFinite;
    case PlanRefusal::StageBreaksARule:
        return filled(texts.stageProblem, {stageName(texts, summary.refusedStage),
                                           stageFaultMessage(*summary.stageFault, language)});
    case PlanRefusal::HoldWithoutSeconds:
        return filled(texts.stageProblem,
                      {stageName(texts, summary.refusedStage), texts.holdWithoutSeconds});
    }
    return {};
}

std::string windowColumnsMessage(const ColumnClash &clash, Language language)
{
    const PlanTexts &texts = textsIn(language);
    const std::string shown = writeTwoDecimals(clash.amplitude);
    if (!clash.other) {
        return filled(texts.oneStageTooFine,
                      {stageName(texts, clash.stage), writeShortest(clash.amplitude), shown});
    }
    return filled(texts.twoStagesTooFine,
                  {stageName(texts, clash.stage), stageName(texts, clash.other->stage),
                   writeShortest(clash.amplitude), writeShortest(clash.other->amplitude), shown});
}

} // namespace protocol
