#pragma once

#include "protocol/table_rows.h"

#include <cstdint>

class QWidget;

// Asks for the name of the two files an OpenSees Path time series reads, writes the totalRows rows
// into them as the command line does, and shows the Tcl command that reads them; on failure it
// warns and leaves both files as they were. The rows are read on a worker thread, as for a table.
void exportOpenSeesFiles(QWidget *parent, protocol::RowSource &rows, std::int64_t totalRows);
