#include "protocol/table_cells.h"

#include "protocol/number_writing.h"

#include <algorithm>
#include <cstring>

namespace protocol {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

char separatorFor(TableFormat format)
{
    switch (format) {
    case TableFormat::Csv:
        return ',';
    case TableFormat::CsvCommaDecimal:
        return ';';
    case TableFormat::Tsv:
        return '\t';
    }
    return ',';
}

// Beyond a full piece, room for the row that fills it: most rows fit without the buffer growing.
constexpr std::size_t kRowRoom = 256;

} // namespace

TableCells::TableCells(const TableOptions &options, std::size_t pieceBytes)
    : m_pieceBytes(pieceBytes)
    , m_separator(separatorFor(options.format))
    , m_point(options.format == TableFormat::CsvCommaDecimal ? ',' : '.')
    , m_bytes(pieceBytes + kRowRoom)
{
    if (options.byteOrderMark && options.format != TableFormat::Tsv) {
        raw(kByteOrderMark);
    }
    if (options.header) {
        raw(options.captions.time);
        raw({&m_separator, 1});
        raw(options.captions.amplitude);
        raw(kLineEnd);
    }
}

char *TableCells::roomFor(std::size_t bytes)
{
    if (m_bytes.size() - m_used < bytes) {
        m_bytes.resize(std::max(2 * m_bytes.size(), m_used + bytes));
    }
    return m_bytes.data() + m_used;
}

void TableCells::raw(std::string_view bytes)
{
    std::memcpy(roomFor(bytes.size()), bytes.data(), bytes.size());
    m_used += bytes.size();
}

// Each cell is followed by the separator; endRow turns the last one into the line end.

void TableCells::text(std::string_view number)
{
    char *const at = roomFor(number.size() + kLineEnd.size());
    std::memcpy(at, number.data(), number.size());
    if (m_point != '.') {
        std::replace(at, at + number.size(), '.', m_point);
    }
    at[number.size()] = m_separator;
    m_used += number.size() + 1;
}

void TableCells::units(std::int64_t units, int decimals)
{
    char *const end = writeUnits(units, decimals, m_point, roomFor(kUnitsRoom + kLineEnd.size()));
    *end = m_separator;
    m_used = static_cast<std::size_t>(end + 1 - m_bytes.data());
}

void TableCells::decimals(double value, int decimals)
{
    if (const auto units = quickUnits(value, decimals)) {
        this->units(*units, decimals);
    } else {
        writeDecimals(value, decimals, m_spare);
        text(m_spare);
    }
}

void TableCells::endRow()
{
    // Every cell leaves room for the line end's second byte.
    char *const end = m_bytes.data() + m_used;
    end[-1] = kLineEnd[0];
    end[0] = kLineEnd[1];
    ++m_used;
}

} // namespace protocol
