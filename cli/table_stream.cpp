/*
 * Gathers rows in one reused buffer and hands it to the sink whenever it reaches kPieceBytes, then
 * once more for the remainder.
 */
#include "cli/table_stream.h"

#include <string>

bool streamTable(protocol::RowSource &rows, const protocol::TableOptions &options,
                 const TableSink &sink)
{
    const protocol::TableWriter writer(options);
    std::string piece;
    // A piece can pass kPieceBytes by its last row.
    piece.reserve(kPieceBytes + 256);
    writer.appendStart(piece);
    protocol::TableRow row;
    while (rows.next(row)) {
        writer.appendRow(row, piece);
        if (piece.size() >= kPieceBytes) {
            if (!sink(piece)) {
                return false;
            }
            piece.clear();
        }
    }
    return piece.empty() || sink(piece);
}
