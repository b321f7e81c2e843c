#pragma once

#include <QList>
#include <QString>

class QAbstractItemModel;

// The rows of a table as a spreadsheet takes them: a line of the column headings, then one line
// per row in the order of the table, cells as they are edited, separated by tabs and ended by
// CR LF.
QString copiedRows(const QAbstractItemModel &model, QList<int> rows);

// The text without its first line when that line is the table's headings, as copiedRows writes
// them, so that copied rows paste back as they were.
QString withoutHeadings(const QString &text, const QAbstractItemModel &model);
