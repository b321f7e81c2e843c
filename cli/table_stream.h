#pragma once

#include "protocol/table_rows.h"
#include "protocol/table_writer.h"

#include <functional>
#include <string_view>

// Takes the next piece of the table; returns false when it cannot.
using TableSink = std::function<bool(std::string_view)>;

// Writes the table in pieces of bounded size, so memory does not grow with the row count. Stops
// at the first piece the sink refuses and returns false.
bool streamTable(protocol::RowSource &rows, const protocol::TableOptions &options,
                 const TableSink &sink);
