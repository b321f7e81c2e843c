#include "app/plan/plan_texts.h"

#include "protocol/loading_protocol.h"
#include "protocol/number_writing.h"
#include "protocol/plan_messages.h"

#include <QCoreApplication>

namespace {

QString rowsText(const protocol::PlanSummary &summary)
{
    return summary.rows > protocol::kMaxPlanRows
               ? QStringLiteral("超过 %1").arg(protocol::kMaxPlanRows)
               : QString::number(summary.rows);
}

// Auto's choice is named as such, so that it is not taken for a chosen number.
QString decimalsText(const protocol::PlanSummary &summary, const protocol::LoadingPlan &plan)
{
    return plan.decimals
               ? QCoreApplication::translate("PlanTexts", "，幅值 %1 位小数").arg(summary.decimals)
               : QCoreApplication::translate("PlanTexts", "，幅值 %1 位小数（自动）")
                     .arg(summary.decimals);
}

QString figures(const protocol::PlanSummary &summary, const protocol::LoadingPlan &plan)
{
    const std::size_t stages = plan.stages.size();
    // No rows are counted when a stage itself is refused.
    if (summary.rows == 0) {
        return QStringLiteral("%1 级").arg(QString::number(stages));
    }
    QString text = QStringLiteral("%1 级，共 %2 行，峰值幅值 %3，总循环次数 %4")
                       .arg(QString::number(stages), rowsText(summary),
                            QString::fromStdString(
                                protocol::writeDecimals(summary.peakAmplitude, summary.decimals)),
                            QString::number(summary.cycles)) +
                   decimalsText(summary, plan);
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
    return QString::fromStdString(protocol::generatorRefusalMessage(refusal)) +
           QStringLiteral("。");
}

QString planRefusalText(const protocol::PlanSummary &summary, std::int64_t rowLimit)
{
    return QString::fromStdString(protocol::planRefusalMessage(summary, rowLimit)) +
           QStringLiteral("。");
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
        return planRefusalText(summary, rowLimit);
    }
    return std::nullopt;
}

QString planSummaryText(const protocol::PlanSummary &summary, const protocol::LoadingPlan &plan)
{
    if (plan.stages.empty()) {
        return QStringLiteral("还没有加载级：请添加、粘贴、按阶梯或预设生成，或打开加载制度文件。");
    }
    QString text = figures(summary, plan);
    if (summary.refusal) {
        text += QStringLiteral("\n无法展开：") + planRefusalText(summary, protocol::kMaxPlanRows);
    } else if (summary.rows > protocol::kMaxProtocolRows) {
        text += QStringLiteral("\n超过窗口 %1 行的上限：可以导出表格，但不能生成，也不显示预览。")
                    .arg(protocol::kMaxProtocolRows);
    }
    return text;
}
