#include "app/plan/plan_texts.h"

#include "protocol/loading_protocol.h"
#include "protocol/number_writing.h"

namespace {

QString whole(double value)
{
    return QString::fromStdString(protocol::writeWhole(value));
}

QString rowsText(const protocol::PlanSummary &summary)
{
    return summary.rows > protocol::kMaxPlanRows
               ? QStringLiteral("超过 %1").arg(protocol::kMaxPlanRows)
               : QString::number(summary.rows);
}

QString figures(const protocol::PlanSummary &summary, std::size_t stages)
{
    // No rows are counted when a stage itself is refused.
    if (summary.rows == 0) {
        return QStringLiteral("%1 级").arg(QString::number(stages));
    }
    QString text =
        QStringLiteral("%1 级，共 %2 行，峰值幅值 %3，总循环次数 %4")
            .arg(QString::number(stages), rowsText(summary),
                 QString::fromStdString(protocol::writeTwoDecimals(summary.peakAmplitude)),
                 QString::number(summary.cycles));
    if (summary.durationSeconds) {
        text += QStringLiteral("，历时 %1 秒")
                    .arg(QString::fromStdString(
                        protocol::writeThreeDecimals(*summary.durationSeconds)));
    }
    return text;
}

} // namespace

QString generatorRefusalText(protocol::GeneratorRefusal refusal)
{
    using protocol::GeneratorRefusal;
    switch (refusal) {
    case GeneratorRefusal::NotPositiveFinite:
        return QStringLiteral("步长、幅值和比值须为大于 0 的数。");
    case GeneratorRefusal::AmplitudeTooLarge:
        return QStringLiteral("幅值超过上限 %1。").arg(whole(protocol::kMaxPlanAmplitude));
    case GeneratorRefusal::RatioNotAboveOne:
        return QStringLiteral("比值须大于 1。");
    case GeneratorRefusal::FirstAboveFinal:
        return QStringLiteral("第一级（步长或首级幅值）不能大于结束幅值。");
    case GeneratorRefusal::NoMultiples:
        return QStringLiteral("最大倍数须不小于 1。");
    case GeneratorRefusal::NotWhole:
        return QStringLiteral("最大倍数须为整数。");
    case GeneratorRefusal::WrongValueCount:
        return QStringLiteral("给出的数值个数与预设所需的不符。");
    case GeneratorRefusal::TooFewCycles:
        return QStringLiteral("循环次数须为不小于 1 的整数。");
    case GeneratorRefusal::TooManyRows:
        return QStringLiteral("新增的加载级将超过 %1 行的上限。").arg(protocol::kMaxPlanRows);
    }
    return {};
}

QString planRefusalText(protocol::PlanRefusal refusal, std::int64_t rowLimit)
{
    using protocol::PlanRefusal;
    switch (refusal) {
    case PlanRefusal::UnrecognisedZeroOption:
        return QStringLiteral("“中间值是否包含0”须为“是”或“否”。");
    case PlanRefusal::AmplitudeOutOfRange:
        return QStringLiteral("有加载级的幅值不在 0 到 %1 之间。")
            .arg(whole(protocol::kMaxPlanAmplitude));
    case PlanRefusal::TooFewCycles:
        return QStringLiteral("有加载级的循环次数小于 1。");
    case PlanRefusal::TooManyRows:
        return QStringLiteral("加载制度超过 %1 行的上限。").arg(rowLimit);
    case PlanRefusal::InvalidTimeMode:
        return QStringLiteral("速率或周期须为大于 0 的数。");
    case PlanRefusal::TimeNotFinite:
        return QStringLiteral("时间过大，无法计算。");
    }
    return {};
}

std::optional<QString> commandRefusalText(const QString &command,
                                          const protocol::PlanSummary &summary, std::size_t stages,
                                          std::int64_t rowLimit)
{
    if (stages == 0) {
        return QStringLiteral("加载制度中还没有加载级，请先添加加载级再%1！").arg(command);
    }
    if (summary.refusal == protocol::PlanRefusal::TooManyRows) {
        return QStringLiteral("此加载制度共 %1 行，超过 %2 行的上限，无法%3。\r\n"
                              "请减少加载级或循环次数后再%3！")
            .arg(rowsText(summary), QString::number(rowLimit), command);
    }
    if (summary.refusal) {
        return planRefusalText(*summary.refusal, rowLimit);
    }
    return std::nullopt;
}

QString planSummaryText(const protocol::PlanSummary &summary, std::size_t stages)
{
    if (stages == 0) {
        return QStringLiteral("还没有加载级：请添加、粘贴、按阶梯或预设生成，或打开加载制度文件。");
    }
    QString text = figures(summary, stages);
    if (summary.refusal) {
        text += QStringLiteral("\n无法展开：") +
                planRefusalText(*summary.refusal, protocol::kMaxPlanRows);
    } else if (summary.rows > protocol::kMaxProtocolRows) {
        text += QStringLiteral("\n超过窗口 %1 行的上限：可以导出表格，但不能生成，也不显示预览。")
                    .arg(protocol::kMaxProtocolRows);
    }
    return text;
}
