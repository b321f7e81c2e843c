#pragma once

#include <string>

namespace protocol {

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

protected:
    RowSource() = default;
    RowSource(const RowSource &) = default;
    RowSource &operator=(const RowSource &) = default;
};

} // namespace protocol
