#pragma once

#include "protocol/table_writer.h"

#include <QString>
#include <string>
#include <vector>

class QWidget;

// The protocol's two series as the window lists them, for the table commands.
struct TableSource {
    const std::vector<std::string> &times;
    const std::vector<std::string> &amplitudes;
};

// Puts the table on the clipboard tab-separated with its header row, as a spreadsheet expects a
// paste.
void copyTable(const TableSource &source);

// Asks where to save the table and in which format, then saves it.
void exportTable(QWidget *parent, const TableSource &source);

// Saves the table in the given form; warns and returns false on failure.
bool saveTableFile(QWidget *parent, const QString &path, const protocol::TableOptions &options,
                   const TableSource &source);

// The same for a table of any rows, asked for and written a piece at a time, so that memory does
// not grow with the number of rows.
void exportTableRows(QWidget *parent, protocol::RowSource &rows);
bool saveTableRows(QWidget *parent, const QString &path, const protocol::TableOptions &options,
                   protocol::RowSource &rows);
