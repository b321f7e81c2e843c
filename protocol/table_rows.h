#pragma once

#include <cstdint>
#include <string>

namespace protocol {

class TableCells;

// One row of a protocol table as it is written out: the time text and the amplitude text. An empty
// amplitude is an empty cell, as for a time row past the end of a shorter amplitude series.
struct TableRow {
    std::string time;
    std::string amplitude;
};

// Rows handed out one at a time, so that a table of any length is written in constant memory.
class RowSource
{
public:
    virtual ~RowSource() = default;

    // Fills the next row and returns true, or returns false when there are no more rows. The row's
    // strings are reused from call to call.
    virtual bool next(TableRow &row) = 0;

    // Appends the next rows to `cells`, which are not full, until they are or the rows run out,
    // and returns how many it appended: none once there are no more. The rows are those next
    // gives, and the two take turns as they like. This one goes through next; a source that knows
    // its numbers writes them straight into the cells, in much less time a row.
    virtual std::int64_t appendRows(TableCells &cells);

protected:
    RowSource() = default;
    RowSource(const RowSource &) = default;
    RowSource &operator=(const RowSource &) = default;
};

} // namespace protocol
