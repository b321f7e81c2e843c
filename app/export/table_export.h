#pragma once

#include "app/export/writing_progress.h"
#include "protocol/generated_protocol.h"
#include "protocol/table_writer.h"

#include <QString>
#include <cstdint>

class QWidget;

// Puts the table on the clipboard tab-separated with its header row, as a spreadsheet expects a
// paste.
void copyTable(const protocol::GeneratedProtocol &generated);
// The same for rows of any kind.
void copyTableRows(protocol::RowSource &rows);

// Asks where to save the table and in which format, then saves it.
void exportTable(QWidget *parent, const protocol::GeneratedProtocol &generated);

// Saves the table in the given form; warns and returns false on failure.
bool saveTableFile(QWidget *parent, const QString &path, const protocol::TableOptions &options,
                   const protocol::GeneratedProtocol &generated);

// Which file types a table's save dialog offers: the window's, or those and the amplitudes alone,
// one a line, for a sampled command.
enum class TableTypes { Window, WithValues };

// The same for a table of totalRows rows of any kind, asked for and written a piece at a time, so
// that memory does not grow with the number of rows. The rows are read on a worker thread until
// the call returns, and neither they nor what they read may be touched meanwhile: the window
// takes no input until then, so the caller only has to keep them alive.
// The header names the columns with `captions`.
void exportTableRows(QWidget *parent, protocol::RowSource &rows, std::int64_t totalRows,
                     const protocol::TableCaptions &captions = {},
                     TableTypes types = TableTypes::Window);
bool saveTableRows(QWidget *parent, const QString &path, const protocol::TableOptions &options,
                   protocol::RowSource &rows, std::int64_t totalRows,
                   const ProgressTiming &timing = {});
