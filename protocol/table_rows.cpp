/*
 * Fills a piece of a table from the virtual next alone, so a source that defines only next can be
 * written too.
 */
#include "protocol/table_rows.h"

#include "protocol/table_cells.h"

namespace protocol {

std::int64_t RowSource::appendRows(TableCells &cells)
{
    TableRow row;
    std::int64_t rows = 0;
    // full is asked first because next uses up a row: asked the other way round, the row fetched
    // for a full piece would be lost.
    while (!cells.full() && next(row)) {
        cells.text(row.time);
        cells.text(row.amplitude);
        cells.endRow();
        ++rows;
    }
    return rows;
}

} // namespace protocol
