#pragma once

#include "protocol/table_cells.h"
#include "protocol/table_options.h"
#include "protocol/table_rows.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace protocol {

// How much of a table is handed on at a time: large enough that each hand-over (a system call)
// costs little beside the writing, small enough not to matter in memory.
inline constexpr std::size_t kTablePieceBytes = std::size_t{1} << 20;

// Writes a table of rows a piece at a time, so that memory does not grow with the row count: the
// start and the first rows, then more rows, each piece about pieceBytes long.
class TableWriter
{
public:
    TableWriter(RowSource &rows, const TableOptions &options,
                std::size_t pieceBytes = kTablePieceBytes);

    // The next piece, valid until the next call; empty once the table is written.
    std::string_view nextPiece();
    // The rows in the pieces so far.
    std::int64_t rowsWritten() const { return m_rowsWritten; }

private:
    RowSource &m_rows;
    TableCells m_cells;
    bool m_started = false;
    bool m_rowsEnded = false;
    std::int64_t m_rowsWritten = 0;
};

// The whole table in memory.
std::string writeTable(RowSource &rows, const TableOptions &options);

} // namespace protocol
