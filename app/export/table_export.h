#pragma once

#include "protocol/generated_protocol.h"
#include "protocol/table_writer.h"

#include <QString>

class QWidget;

// Puts the table on the clipboard tab-separated with its header row, as a spreadsheet expects a
// paste.
void copyTable(const protocol::GeneratedProtocol &generated);

// Asks where to save the table and in which format, then saves it.
void exportTable(QWidget *parent, const protocol::GeneratedProtocol &generated);

// Saves the table in the given form; warns and returns false on failure.
bool saveTableFile(QWidget *parent, const QString &path, const protocol::TableOptions &options,
                   const protocol::GeneratedProtocol &generated);

// The same for a table of any rows, asked for and written a piece at a time, so that memory does
// not grow with the number of rows.
void exportTableRows(QWidget *parent, protocol::RowSource &rows);
bool saveTableRows(QWidget *parent, const QString &path, const protocol::TableOptions &options,
                   protocol::RowSource &rows);
