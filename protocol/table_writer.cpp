#include "protocol/table_writer.h"

namespace protocol {

TableWriter::TableWriter(RowSource &rows, const TableOptions &options, std::size_t pieceBytes)
    : m_rows(rows)
    , m_cells(options, pieceBytes)
{}

std::string_view TableWriter::nextPiece()
{
    // The first piece begins with the table's start, which the cells hold from the outset.
    if (m_started) {
        m_cells.clear();
    }
    m_started = true;
    while (!m_rowsEnded && !m_cells.full()) {
        const std::int64_t rows = m_rows.appendRows(m_cells);
        m_rowsEnded = rows == 0;
        m_rowsWritten += rows;
    }
    return m_cells.piece();
}

std::string writeTable(RowSource &rows, const TableOptions &options)
{
    // Each piece is copied on at once: one that fits the cache does, and costs a small table
    // little to make.
    constexpr std::size_t kCopiedPieceBytes = std::size_t{64} << 10;
    TableWriter writer(rows, options, kCopiedPieceBytes);
    std::string table;
    for (std::string_view piece = writer.nextPiece(); !piece.empty(); piece = writer.nextPiece()) {
        table += piece;
    }
    return table;
}

} // namespace protocol
