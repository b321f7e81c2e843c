#include "app/plan/stage_copy.h"

#include <QAbstractItemModel>
#include <QStringList>
#include <algorithm>

namespace {

const QString kEndOfLine = QStringLiteral("\r\n");

QString headings(const QAbstractItemModel &model)
{
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column) {
        cells.append(model.headerData(column, Qt::Horizontal).toString());
    }
    return cells.join(QLatin1Char('\t'));
}

} // namespace

QString copiedRows(const QAbstractItemModel &model, QList<int> rows)
{
    std::sort(rows.begin(), rows.end());
    QString text = headings(model) + kEndOfLine;
    for (const int row : rows) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column) {
            cells.append(model.index(row, column).data(Qt::EditRole).toString());
        }
        text += cells.join(QLatin1Char('\t')) + kEndOfLine;
    }
    return text;
}

QString withoutHeadings(const QString &text, const QAbstractItemModel &model)
{
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    QString first = text.left(end);
    if (first.endsWith(QLatin1Char('\r'))) {
        first.chop(1);
    }
    return first == headings(model) ? (end < 0 ? QString() : text.mid(end + 1)) : text;
}
