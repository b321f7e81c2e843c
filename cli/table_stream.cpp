/*
 * Pulls a table piece by piece from its writer and hands each to the sink.
 */
#include "cli/table_stream.h"

bool streamTable(protocol::RowSource &rows, const protocol::TableOptions &options,
                 const TableSink &sink)
{
    protocol::TableWriter writer(rows, options);
    // An empty piece marks the end of the table.
    for (std::string_view piece = writer.nextPiece(); !piece.empty(); piece = writer.nextPiece()) {
        if (!sink(piece)) {
            return false;
        }
    }
    return true;
}
