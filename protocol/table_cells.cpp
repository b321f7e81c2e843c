/*
 * Collects the bytes of a table in a growing buffer, with the separator and decimal mark its
 * format asks for. The constructor writes whatever goes before the first row, so rows can follow
 * directly.
 */
#include "protocol/table_cells.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace protocol {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

// The comma-decimal format needs another separator, since the comma is already inside its numbers.
char separatorFor(TableFormat format)
{
    switch (format) {
    case TableFormat::Csv:
        return ',';
    case TableFormat::CsvCommaDecimal:
        return ';';
    case TableFormat::Tsv:
    case TableFormat::Values:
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
    , m_amplitudeOnly(options.format == TableFormat::Values)
    , m_skipTime(m_amplitudeOnly)
    , m_bytes(std::make_unique_for_overwrite<char[]>(pieceBytes + kRowRoom))
    , m_size(pieceBytes + kRowRoom)
{
    // Bare values get neither byte order mark nor captions, whatever the options say.
    if (m_amplitudeOnly) {
        return;
    }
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

// At least doubles the size, so repeated growth stays cheap, and takes more if one write needs it.
// Pointers into the old buffer are invalid afterwards.
void TableCells::grow(std::size_t bytes)
{
    const std::size_t size = std::max(2 * m_size, m_used + bytes);
    auto bytesNow = std::make_unique_for_overwrite<char[]>(size);
    std::copy_n(m_bytes.get(), m_used, bytesNow.get());
    m_bytes = std::move(bytesNow);
    m_size = size;
}

void TableCells::raw(std::string_view bytes)
{
    // roomFor comes before m_used moves on, as the bytes go at the current end.
    std::copy(bytes.begin(), bytes.end(), roomFor(bytes.size()));
    m_used += bytes.size();
}

void TableCells::markDecimals(char *number, std::size_t size) const
{
    std::replace(number, number + size, '.', m_point);
}

void TableCells::longDecimals(double value, int decimals)
{
    writeDecimals(value, decimals, m_spare);
    text(m_spare);
}

} // namespace protocol
