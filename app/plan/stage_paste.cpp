/*
 * Turns clipboard text into stages by picking one of two plan-file readers. The text is split only
 * to see whether it holds anything and whether its first cell names a column; the chosen reader
 * then gets the whole original text.
 */
#include "app/plan/stage_paste.h"

#include "app/settings/language_in_use.h"
#include "protocol/plan_columns.h"
#include "protocol/plan_file.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

bool namesAColumn(const QString &cell)
{
    return protocol::columnNamed(cell.trimmed().toStdString()).has_value();
}

} // namespace

std::variant<std::vector<protocol::Stage>, QString> readPastedStages(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // Splitting at LF leaves a lone CR on an empty CR LF line, so both forms count as empty.
    while (!lines.isEmpty() && (lines.last().isEmpty() || lines.last() == QLatin1String("\r"))) {
        lines.removeLast();
    }
    if (lines.isEmpty()) {
        return QCoreApplication::translate("StagePaste", "剪贴板中没有可粘贴的加载级");
    }
    // A header makes the text a plan file, which says which columns follow; without one the cells
    // are in the table's order.
    const std::string utf8 = text.toStdString();
    // The first cell alone decides: "3.5" followed by a tab and "10" names no column, so the text
    // is read as stage lines.
    auto reading = namesAColumn(lines.first().section(QLatin1Char('\t'), 0, 0))
                       ? protocol::readPlanText(utf8, languageInUse())
                       : protocol::readStageLines(utf8, languageInUse());
    if (const auto *error = std::get_if<protocol::PlanFileError>(&reading)) {
        return QString::fromStdString(error->message);
    }
    return std::get<protocol::PlanFileContent>(std::move(reading)).stages;
}
