#pragma once

#include "protocol/number_writing.h"
#include "protocol/table_options.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace protocol {

// One piece of a table in the making, in a buffer of its own: the start (byte order mark and
// header) on the first piece, then rows, each cell written straight into the buffer in the
// table's format. A row is its two cells, the time and the amplitude, then endRow; Values skips
// each row's first cell, keeping the amplitude alone. The cells are number texts, which need no
// quoting in any of the formats.
class TableCells
{
public:
    // The piece counts as full once it holds pieceBytes bytes.
    TableCells(const TableOptions &options, std::size_t pieceBytes);

    // A number as written with "." as its mark (writeDecimals, writeWhole), or an empty cell.
    void text(std::string_view number)
    {
        if (skipsTime()) {
            return;
        }
        char *const at = roomFor(number.size() + kLineEndRoom);
        copyShort(number, at);
        if (m_point != '.') {
            markDecimals(at, number.size());
        }
        at[number.size()] = m_separator;
        m_used += number.size() + 1;
    }
    // writeUnits's text of a count of the last of `decimals` places; its room holds the
    // separator and the line end too.
    void units(std::int64_t count, int decimals)
    {
        if (skipsTime()) {
            return;
        }
        char *const end = writeUnits(count, decimals, m_point, roomFor(kUnitsRoom));
        *end = m_separator;
        m_used = static_cast<std::size_t>(end + 1 - m_bytes.get());
    }
    // writeDecimals's text of the value.
    void decimals(double value, int decimals)
    {
        if (const auto count = quickUnits(value, decimals)) {
            units(*count, decimals);
        } else {
            longDecimals(value, decimals);
        }
    }
    // Every cell is followed by the separator, which this turns into the line end.
    void endRow()
    {
        char *const end = m_bytes.get() + m_used;
        end[-1] = '\r';
        end[0] = '\n';
        ++m_used;
        m_skipTime = m_amplitudeOnly;
    }

    bool full() const { return m_used >= m_pieceBytes; }
    std::string_view piece() const { return {m_bytes.get(), m_used}; }
    // Starts the next piece, empty.
    void clear() { m_used = 0; }

private:
    // Past each cell's text, room for its separator and the line end's second byte.
    static constexpr std::size_t kLineEndRoom = 2;

    // Whether this cell is the time that Values leaves out; the row's first cell call asks.
    bool skipsTime()
    {
        const bool skip = m_skipTime;
        m_skipTime = false;
        return skip;
    }
    // Room for `bytes` more bytes.
    char *roomFor(std::size_t bytes)
    {
        if (m_size - m_used < bytes) {
            grow(bytes);
        }
        return m_bytes.get() + m_used;
    }
    // A copy of a number's few bytes without a call: two moves of a word or half a word that
    // overlap as the size needs.
    static void copyShort(std::string_view bytes, char *to)
    {
        const std::size_t size = bytes.size();
        if (size >= 8 && size <= 16) {
            copyEnds<8>(bytes, to);
        } else if (size >= 4 && size < 8) {
            copyEnds<4>(bytes, to);
        } else {
            std::copy_n(bytes.data(), size, to);
        }
    }
    template <std::size_t kWord> static void copyEnds(std::string_view bytes, char *to)
    {
        std::array<char, kWord> first{};
        std::array<char, kWord> last{};
        std::copy_n(bytes.data(), kWord, first.begin());
        std::copy_n(bytes.data() + bytes.size() - kWord, kWord, last.begin());
        std::copy(first.begin(), first.end(), to);
        std::copy(last.begin(), last.end(), to + bytes.size() - kWord);
    }
    void grow(std::size_t bytes);
    void raw(std::string_view bytes);
    void markDecimals(char *number, std::size_t size) const;
    void longDecimals(double value, int decimals);

    std::size_t m_pieceBytes;
    char m_separator;
    char m_point;
    bool m_amplitudeOnly;
    bool m_skipTime; // for the next cell, when it is a row's time and the format is Values
    // Only the bytes of the piece are ever read: the rest need no zeros.
    std::unique_ptr<char[]> m_bytes;
    std::size_t m_size;
    std::size_t m_used = 0;
    std::string m_spare; // a number that needs the long way
};

} // namespace protocol
