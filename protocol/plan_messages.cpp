#include "protocol/plan_messages.h"

#include "protocol/number_writing.h"
#include "protocol/stage_values.h"

namespace protocol {
namespace {

std::string stageName(std::size_t index)
{
    return "第" + std::to_string(index + 1) + "级";
}

std::string largestAmplitude()
{
    return writeWhole(kMaxPlanAmplitude);
}

std::string stageProblem(PlanRefusal refusal)
{
    switch (refusal) {
    case PlanRefusal::AmplitudeOutOfRange:
        return "幅值须大于 0 且不超过 " + largestAmplitude();
    case PlanRefusal::TooFewCycles:
        return "循环次数须为不小于 1 的整数";
    case PlanRefusal::NegativeAmplitudeOutOfRange:
        return "负向幅值须在 0 到 " + largestAmplitude() + " 之间";
    case PlanRefusal::HoldOutOfRange:
        return *holdProblem(-1);
    case PlanRefusal::StageRateOutOfRange:
        return *rateProblem(0);
    case PlanRefusal::HoldWithoutSeconds:
        return "峰值停留只用于以秒计的时间（速率或周期），时间为点序号时不能停留";
    default:
        return {};
    }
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

std::string tooManyRowsMessage(std::int64_t rowLimit)
{
    return "按这些数据生成的加载制度将超过" + std::to_string(rowLimit) + "行的上限";
}

std::string generatorRefusalMessage(GeneratorRefusal refusal)
{
    switch (refusal) {
    case GeneratorRefusal::NotPositiveFinite:
        return "数值须为大于 0 的有限数";
    case GeneratorRefusal::AmplitudeTooLarge:
        return "幅值超过上限 " + largestAmplitude();
    case GeneratorRefusal::RatioNotAboveOne:
        return "比值须大于 1";
    case GeneratorRefusal::FirstAboveFinal:
        return "第一级幅值大于最终幅值";
    case GeneratorRefusal::UntilBelowFirst:
        return "结束幅值小于预设的第一级幅值";
    case GeneratorRefusal::NoMultiples:
        return "最大倍数须不小于 1";
    case GeneratorRefusal::NotWhole:
        return "最大倍数须为整数";
    case GeneratorRefusal::WrongValueCount:
        return "给出的数值个数与预设所需的不符";
    case GeneratorRefusal::TooFewCycles:
        return "循环次数须为不小于 1 的整数";
    case GeneratorRefusal::TooManyRows:
        break;
    }
    return tooManyRowsMessage(kMaxPlanRows);
}

std::string planRefusalMessage(const PlanSummary &summary, std::int64_t rowLimit)
{
    if (!summary.refusal) {
        return {};
    }
    switch (*summary.refusal) {
    case PlanRefusal::UnrecognisedZeroOption:
        return "“中间值是否包含0”须为“是”或“否”";
    case PlanRefusal::DecimalsOutOfRange:
        return "幅值的小数位数须为 0 到 " + std::to_string(kMaxDecimals) + " 之间的整数";
    case PlanRefusal::UnitNotAllowed:
        return "单位不能含有逗号、分号、制表符、引号或换行，且不超过 " +
               std::to_string(kMaxUnitCharacters) + " 个字符";
    case PlanRefusal::TooManyRows:
        return tooManyRowsMessage(rowLimit);
    case PlanRefusal::InvalidTimeMode:
        return "速率或周期须为大于 0 的数";
    case PlanRefusal::TimeNotFinite:
        return "按这些数据生成的加载制度时间过长，无法计算";
    default:
        return stageName(summary.refusedStage) + "：" + stageProblem(*summary.refusal);
    }
}

std::string windowColumnsMessage(const ColumnClash &clash)
{
    const std::string where = "窗口的幅值列只有两位小数，";
    const std::string advice = "无法生成到窗口；请用“导出表格”写出此加载制度，或改用较大的单位";
    const std::string shown = writeTwoDecimals(clash.amplitude);
    if (!clash.other) {
        return where + stageName(clash.stage) + "的幅值 " + writeShortest(clash.amplitude) +
               " 写作 " + shown + "，" + advice;
    }
    return where + stageName(clash.stage) + "与" + stageName(clash.other->stage) + "的幅值 " +
           writeShortest(clash.amplitude) + "、" + writeShortest(clash.other->amplitude) +
           " 都写作 " + shown + "，" + advice;
}

} // namespace protocol
