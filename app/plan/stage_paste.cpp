#include "app/plan/stage_paste.h"

#include "app/plan/stage_cells.h"
#include "app/plan/stage_table_model.h"
#include "app/settings/language_in_use.h"
#include "protocol/plan_columns.h"
#include "protocol/plan_file.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString problemOnLine(qsizetype line, const QString &problem)
{
    return QCoreApplication::translate("StagePaste", "第%1行：%2").arg(line + 1).arg(problem);
}

bool namesAColumn(const QString &cell)
{
    return protocol::columnNamed(cell.trimmed().toStdString()).has_value();
}

// A header makes the text a plan file, which says which columns follow.
std::variant<std::vector<protocol::Stage>, QString> readAsPlanFile(const QString &text)
{
    auto reading = protocol::readPlanText(text.toStdString(), languageInUse());
    if (const auto *error = std::get_if<protocol::PlanFileError>(&reading)) {
        return QString::fromStdString(error->message);
    }
    return std::get<protocol::PlanFileContent>(std::move(reading)).stages;
}

// The cells of a line in the table's order, or why they cannot be a stage.
std::variant<protocol::Stage, QString> readStage(const QStringList &cells)
{
    const auto amplitude = readAmplitude(cells[0]);
    if (const auto *problem = std::get_if<QString>(&amplitude)) {
        return *problem;
    }
    const auto cycles = readCycles(cells[1]);
    if (const auto *problem = std::get_if<QString>(&cycles)) {
        return *problem;
    }
    protocol::Stage stage(std::get<double>(amplitude), std::get<std::int64_t>(cycles));
    for (qsizetype at = 2; at < cells.size(); ++at) {
        const protocol::PlanColumn column = StageTableModel::planColumn(static_cast<int>(at));
        const auto value = readOptionalValue(column, cells[at]);
        if (const auto *problem = std::get_if<QString>(&value)) {
            return *problem;
        }
        protocol::optionalValue(stage, column) = std::get<std::optional<double>>(value);
    }
    return stage;
}

} // namespace

std::variant<std::vector<protocol::Stage>, QString> readPastedStages(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
    }
    while (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    if (lines.isEmpty()) {
        return QCoreApplication::translate("StagePaste", "剪贴板中没有可粘贴的加载级");
    }
    if (namesAColumn(lines.first().section(QLatin1Char('\t'), 0, 0))) {
        return readAsPlanFile(text);
    }

    std::vector<protocol::Stage> stages;
    stages.reserve(static_cast<std::size_t>(lines.size()));
    for (qsizetype line = 0; line < lines.size(); ++line) {
        QStringList cells = lines[line].split(QLatin1Char('\t'));
        while (cells.size() > 2 && cells.last().isEmpty()) {
            cells.removeLast();
        }
        if (cells.size() < 2 || cells.size() > StageTableModel::ColumnCount) {
            return problemOnLine(
                line, QCoreApplication::translate(
                          "StagePaste",
                          "应有两个单元格：幅值和循环次数，其后可有负向幅值、峰值停留和速率"));
        }
        auto stage = readStage(cells);
        if (const auto *problem = std::get_if<QString>(&stage)) {
            return problemOnLine(line, *problem);
        }
        stages.push_back(std::get<protocol::Stage>(stage));
    }
    return stages;
}
