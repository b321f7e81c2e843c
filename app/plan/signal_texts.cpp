/*
 * Turns a signal summary into the sentences the plan dialog shows: a refusal, a line of export
 * figures, and notes on export and preview. The summary is computed elsewhere, and these functions
 * only choose which of its parts to word. Every text except the refusal begins with a line break,
 * so it can be appended to a text already there.
 */
#include "app/plan/signal_texts.h"

#include "app/plan/plan_texts.h"
#include "app/settings/language_in_use.h"
#include "protocol/loading_protocol.h"
#include "protocol/signal_messages.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString figure(double value)
{
    return QString::fromStdString(protocol::summaryFigure(value));
}

} // namespace

std::optional<QString> signalRefusalText(const protocol::SignalSummary &summary)
{
    if (!summary.refusal) {
        return std::nullopt;
    }
    // The message comes without its closing mark, so sentenceEnd adds it here, and callers should
    // not add another.
    return QString::fromStdString(
               protocol::signalRefusalMessage(summary, protocol::kMaxPlanRows, languageInUse())) +
           sentenceEnd();
}

QString signalFiguresText(const protocol::SignalSummary &summary,
                          const protocol::SignalOptions &options, const std::string &unit)
{
    // A triangle that is not cut is the plan itself, so there is nothing to say beyond the plan's
    // own figures.
    const bool asThePlan = options.shape == protocol::SignalShape::Triangle && !options.cutsMoves();
    if (asThePlan || summary.optionProblem || summary.plan.refusal) {
        return {};
    }
    const QString unitText = unit.empty() ? QCoreApplication::translate("SignalTexts", "单位")
                                          : QString::fromStdString(unit);
    // Collected as a list and joined at the end, so a figure left out leaves no stray separator.
    QStringList figures;
    if (options.cutsMoves()) {
        figures.append(QCoreApplication::translate("SignalTexts", "%1 行").arg(summary.rows));
    }
    if (options.sampleInterval && summary.duration) {
        QString duration = QCoreApplication::translate("SignalTexts", "历时 %1 秒")
                               .arg(QString::fromStdString(*summary.duration));
        // The bracket appears only when sampling made the command longer; a lengthening of 0
        // leaves the plain duration.
        if (summary.lengthenedSeconds > 0) {
            duration += QCoreApplication::translate("SignalTexts", "（采样加长 %1 秒）")
                            .arg(figure(summary.lengthenedSeconds));
        }
        figures.append(duration);
    }
    if (summary.peakSpeed) {
        // Both values go into a single arg call, so a unit that itself holds a marker such as %1
        // is not filled in again.
        figures.append(QCoreApplication::translate("SignalTexts", "峰值速度 %1 %2/秒")
                           .arg(figure(*summary.peakSpeed), unitText));
    }
    if (summary.peakAcceleration) {
        figures.append(QCoreApplication::translate("SignalTexts", "峰值加速度 %1 %2/秒²")
                           .arg(figure(*summary.peakAcceleration), unitText));
    }
    return QCoreApplication::translate("SignalTexts", "\n导出：") +
           figures.join(QCoreApplication::translate("SignalTexts", "，"));
}

QString cannotExportText(const QString &reason)
{
    return QCoreApplication::translate("SignalTexts", "\n无法导出：") + reason;
}

QString previewOfCornersText()
{
    // The limit here is kMaxProtocolRows, not the kMaxPlanRows that signalRefusalText passes on.
    return QCoreApplication::translate("SignalTexts",
                                       "\n采样后超过窗口 %1 行的上限，预览只画角点。")
        .arg(protocol::kMaxProtocolRows);
}
