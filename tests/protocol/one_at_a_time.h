#pragma once

#include "protocol/table_rows.h"

// The rows of a source as next gives them, for a table written through RowSource's own
// appendRows: what a source's faster appendRows must write byte for byte.
class OneAtATime : public protocol::RowSource
{
public:
    explicit OneAtATime(protocol::RowSource &rows)
        : m_rows(rows)
    {}

    bool next(protocol::TableRow &row) override { return m_rows.next(row); }

private:
    protocol::RowSource &m_rows;
};
