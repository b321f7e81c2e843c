/*
 * Joins the protocol's rows into one text per column, taking them from SeriesRows so that both
 * columns get the same number of lines.
 */
#include "protocol/column_texts.h"

#include "protocol/series_rows.h"

namespace protocol {

ColumnTexts columnTexts(const GeneratedProtocol &protocol)
{
    // Only an estimate for the reservation; longer lines just make the strings grow.
    constexpr std::size_t kTypicalLineLength = 10;
    ColumnTexts columns;
    columns.times.reserve(protocol.rowCount() * kTypicalLineLength);
    columns.amplitudes.reserve(protocol.rowCount() * kTypicalLineLength);
    SeriesRows rows(protocol.times(), protocol.amplitudes());
    TableRow row;
    while (rows.next(row)) {
        (columns.times += row.time) += "\r\n";
        (columns.amplitudes += row.amplitude) += "\r\n";
    }
    return columns;
}

} // namespace protocol
