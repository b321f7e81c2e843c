#pragma once

#include "protocol/table_options.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace protocol {

// One piece of a table in the making, in a buffer of its own: the start (byte order mark and
// header) on the first piece, then rows, each cell written straight into the buffer in the
// table's format. A row is its cells in order, then endRow. The cells are number texts, which
// need no quoting in any of the formats.
class TableCells
{
public:
    // The piece counts as full once it holds pieceBytes bytes.
    TableCells(const TableOptions &options, std::size_t pieceBytes);

    // A number as written with "." as its mark (writeDecimals, writeWhole), or an empty cell.
    void text(std::string_view number);
    // writeUnits's text of a count of the last of `decimals` places.
    void units(std::int64_t units, int decimals);
    // writeDecimals's text of the value.
    void decimals(double value, int decimals);
    void endRow();

    bool full() const { return m_used >= m_pieceBytes; }
    std::string_view piece() const { return {m_bytes.data(), m_used}; }
    // Starts the next piece, empty.
    void clear() { m_used = 0; }

private:
    // Room for `bytes` more bytes, the cell's separator or line end included.
    char *roomFor(std::size_t bytes);
    void raw(std::string_view bytes);

    std::size_t m_pieceBytes;
    char m_separator;
    char m_point;
    std::vector<char> m_bytes;
    std::size_t m_used = 0;
    std::string m_spare; // a number that needs the long way
};

} // namespace protocol
