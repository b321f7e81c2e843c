/*
 * Puts together the sentences shown about a plan: its figures, why it is refused and why a command
 * or the window's columns cannot take it. Text comes from two sources, Qt's translations in the
 * "PlanTexts" context and protocol messages asked for in languageInUse(), which are closed with
 * sentenceEnd(). The functions compute nothing about the plan themselves but read a summary or a
 * clash the caller has made, so the summary must belong to the plan and row limit passed with it.
 */
#include "app/plan/plan_texts.h"

#include "app/settings/language_in_use.h"
#include "protocol/loading_protocol.h"
#include "protocol/number_writing.h"
#include "protocol/plan_messages.h"

#include <QCoreApplication>

namespace {

QString rowsText(const protocol::PlanSummary &summary)
{
    // Past kMaxPlanRows the number in the summary is no full count, so only "more than the limit"
    // is said; a count equal to the limit is still given as a number.
    return summary.rows > protocol::kMaxPlanRows
               ? QCoreApplication::translate("PlanTexts", "超过 %1").arg(protocol::kMaxPlanRows)
               : QString::number(summary.rows);
}

// Auto's choice is named as such, so that it is not taken for a chosen number.
QString decimalsText(const protocol::PlanSummary &summary, const protocol::LoadingPlan &plan)
{
    // summary.decimals is the number in use in both cases; plan.decimals only tells whether it was
    // chosen or left to auto.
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
        // The stage count comes from the plan itself, so it can be given even then.
        return QCoreApplication::translate("PlanTexts", "%1 级").arg(QString::number(stages));
    }
    // This form of arg takes strings only, hence the conversions. The peak is written with the
    // summary's decimals, so that it reads as the amplitudes do: 12.5 with 2 decimals is 12.50.
    QString text =
        QCoreApplication::translate("PlanTexts", "%1 级，共 %2 行，峰值幅值 %3，总循环次数 %4")
            .arg(QString::number(stages), rowsText(summary),
                 QString::fromStdString(
                     protocol::writeDecimals(summary.peakAmplitude, summary.decimals)),
                 QString::number(summary.cycles)) +
        decimalsText(summary, plan);
    // The duration is optional and is left out when the summary has none; its decimals are those
    // of the times, not of the amplitudes.
    if (summary.durationSeconds) {
        text += QCoreApplication::translate("PlanTexts", "，历时 %1 秒")
                    .arg(QString::fromStdString(
                        protocol::writeDecimals(*summary.durationSeconds, summary.timeDecimals)));
    }
    return text;
}

} // namespace

QString sentenceEnd()
{
    // Free functions have no tr(), so the context is named in the call.
    return QCoreApplication::translate("PlanTexts", "。");
}

QString generatorRefusalText(protocol::GeneratorRefusal refusal)
{
    return QString::fromStdString(protocol::generatorRefusalMessage(refusal, languageInUse())) +
           sentenceEnd();
}

QString planRefusalText(const protocol::PlanSummary &summary, std::int64_t rowLimit)
{
    return QString::fromStdString(
               protocol::planRefusalMessage(summary, rowLimit, languageInUse())) +
           sentenceEnd();
}

// Tests the cases from the most specific to the general one: no stages, too many rows without a
// count, too many rows with one, then any other refusal. The first that fits gives the text.
std::optional<QString> commandRefusalText(const QString &command,
                                          const protocol::PlanSummary &summary, std::size_t stages,
                                          std::int64_t rowLimit)
{
    // Comes before the summary is looked at, so that an empty plan is answered with what to do
    // first, whatever the summary says.
    if (stages == 0) {
        return QCoreApplication::translate("PlanTexts",
                                           "加载制度中还没有加载级，请先添加加载级再%1！")
            .arg(command);
    }
    if (summary.refusal == protocol::PlanRefusal::TooManyRows &&
        summary.rows > protocol::kMaxPlanRows) {
        // Its rows are not counted past the limit, so there is no count to give.
        return QCoreApplication::translate("PlanTexts", "此加载制度超过 %1 行的上限，无法%2。\r\n"
                                                        "请减少加载级或循环次数后再%2！")
            .arg(QString::number(rowLimit), command);
    }
    // Here the rows are at most kMaxPlanRows, so rowsText gives an exact number. With a rowLimit
    // of 100 and 250 rows, the message names both 250 and 100.
    if (summary.refusal == protocol::PlanRefusal::TooManyRows) {
        return QCoreApplication::translate("PlanTexts",
                                           "此加载制度共 %1 行，超过 %2 行的上限，无法%3。\r\n"
                                           "请减少加载级或循环次数后再%3！")
            .arg(rowsText(summary), QString::number(rowLimit), command);
    }
    if (summary.refusal) {
        return planRefusalText(summary, rowLimit);
    }
    // Nothing stands in the command's way.
    return std::nullopt;
}

QString planSummaryText(const protocol::PlanSummary &summary, const protocol::LoadingPlan &plan)
{
    if (plan.stages.empty()) {
        return QCoreApplication::translate(
            "PlanTexts", "还没有加载级：请添加、粘贴、按阶梯或预设生成，或打开加载制度文件。");
    }
    QString text = figures(summary, plan);
    // A refusal takes precedence over the window's limit, as a plan that cannot be expanded cannot
    // be exported either. A plan with exactly kMaxProtocolRows rows gets no second line.
    if (summary.refusal) {
        text += QCoreApplication::translate("PlanTexts", "\n无法展开：") +
                planRefusalText(summary, protocol::kMaxPlanRows);
    } else if (summary.rows > protocol::kMaxProtocolRows) {
        text += QCoreApplication::translate(
                    "PlanTexts", "\n超过窗口 %1 行的上限：可以导出表格，但不能生成，也不显示预览。")
                    .arg(protocol::kMaxProtocolRows);
    }
    return text;
}

QString windowColumnsText(const ColumnClash &clash)
{
    // The amplitude in its own digits, to be set against what the two decimals make of it.
    const auto written = [](double amplitude) {
        return QString::fromStdString(protocol::writeShortest(amplitude));
    };
    const QString shown = QString::fromStdString(protocol::writeTwoDecimals(clash.amplitude));
    // With no other stage in the clash, a single amplitude is at fault: 0.004, for example, would
    // be written as 0.00. Stages are counted from 0 in the clash and from 1 in the text.
    if (!clash.other) {
        return QCoreApplication::translate("PlanTexts",
                                           "窗口的幅值列只有两位小数，第%1级的幅值 %2 写作 %3，"
                                           "无法生成到窗口；请用“导出表格”写出此加载制度，"
                                           "或改用较大的单位。")
            .arg(QString::number(clash.stage + 1), written(clash.amplitude), shown);
    }
    // Two amplitudes that become the same text, such as 1.001 and 1.004 as 1.00. One `shown`
    // therefore serves both; stage indices 0 and 2 are named 1 and 3.
    return QCoreApplication::translate("PlanTexts",
                                       "窗口的幅值列只有两位小数，第%1级与第%2级的幅值 %3、%4 "
                                       "都写作 %5，无法生成到窗口；请用“导出表格”写出此加载制度，"
                                       "或改用较大的单位。")
        .arg(QString::number(clash.stage + 1), QString::number(clash.other->stage + 1),
             written(clash.amplitude), written(clash.other->amplitude), shown);
}
