#pragma once

#include <QList>
#include <QString>

class StageTableModel;

// The rows of the stage table as a spreadsheet takes them and a paste reads them back: a header of
// the columns' plan file names, whatever the language shown, then one line per row in the order
// of the table, cells as they are edited, separated by tabs and ended by CR LF.
QString copiedRows(const StageTableModel &model, QList<int> rows);
