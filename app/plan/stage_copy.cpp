/*
 * Writes chosen table rows as tab-separated text that readPastedStages can take back, its header
 * sending that text down the plan file path. Amplitudes carry the digits the table shows, not
 * their last bits.
 */
#include "app/plan/stage_copy.h"

#include "app/plan/stage_table_model.h"
#include "protocol/plan_columns.h"

#include <QStringList>
#include <algorithm>

QString copiedRows(const StageTableModel &model, QList<int> rows)
{
    const QString endOfLine = QStringLiteral("\r\n");
    QStringList headings;
    for (int column = 0; column < model.columnCount(); ++column) {
        const std::string_view name =
            protocol::chineseColumnName(StageTableModel::planColumn(column));
        headings.append(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    QString text = headings.join(QLatin1Char('\t')) + endOfLine;
    // A selection may list its rows in the order they were clicked.
    std::sort(rows.begin(), rows.end());
    for (const int row : rows) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column) {
            cells.append(model.index(row, column).data(Qt::EditRole).toString());
        }
        text += cells.join(QLatin1Char('\t')) + endOfLine;
    }
    return text;
}
