/*
 * Builds the text of both columns in one pass over the protocol's rows.
 */
#include "app/window/column_texts.h"

#include "protocol/series_rows.h"

ColumnTexts columnTexts(const protocol::GeneratedProtocol &generated)
{
    // Only a guess to spare reallocations: 200 rows reserve 2000 bytes a column, and longer lines
    // just make the string grow.
    constexpr std::size_t kTypicalLineLength = 10;
    ColumnTexts columns;
    columns.times.reserve(generated.rowCount() * kTypicalLineLength);
    columns.amplitudes.reserve(generated.rowCount() * kTypicalLineLength);
    protocol::SeriesRows rows(generated.times(), generated.amplitudes());
    protocol::TableRow row;
    while (rows.next(row)) {
        (columns.times += row.time) += "\r\n";
        (columns.amplitudes += row.amplitude) += "\r\n";
    }
    return columns;
}
