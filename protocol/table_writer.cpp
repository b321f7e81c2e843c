/*
 * Turns rows of number texts into table text at the end of a string the caller owns. The separator
 * is fixed from the format when the writer is made. After that the writer keeps no record of what
 * it has written, so calling appendStart once, before the first appendRow, is up to the caller.
 * writeTable follows that order and pulls rows until next returns false.
 */
#include "protocol/table_writer.h"

#include <algorithm>
#include <string_view>

namespace protocol {
namespace {

constexpr const char *kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

char separatorFor(TableFormat format)
{
    switch (format) {
    case TableFormat::Csv:
        return ',';
    case TableFormat::CsvCommaDecimal:
        return ';';
    case TableFormat::Tsv:
    // Values writes one cell a line and returns before the separator is used, so sharing the tab
    // has no effect.
    case TableFormat::Values:
        return '\t';
    }
    return ',';
}

} // namespace

TableOptions defaultTableOptions(TableFormat format)
{
    const bool csv = format == TableFormat::Csv || format == TableFormat::CsvCommaDecimal;
    return {format, csv, csv};
}

TableWriter::TableWriter(const TableOptions &options)
    : m_options(options)
    , m_separator(separatorFor(options.format))
{}

void TableWriter::appendStart(std::string &buffer) const
{
    // Returns before either option is looked at, so Values gets no header even when the options
    // ask for one.
    if (m_options.format == TableFormat::Values) {
        return;
    }
    if (m_options.byteOrderMark && m_options.format != TableFormat::Tsv) {
        buffer += kByteOrderMark;
    }
    if (m_options.header) {
        buffer += m_options.captions.time;
        buffer += m_separator;
        buffer += m_options.captions.amplitude;
        buffer += kLineEnd;
    }
}

void TableWriter::appendRow(const TableRow &row, std::string &buffer) const
{
    if (m_options.format == TableFormat::Values) {
        buffer += row.amplitude;
        buffer += kLineEnd;
        return;
    }
    // Where this row begins, so that the exchange of points below leaves the header and earlier
    // rows alone: 0.5 and 1.25 become 0,5;1,25 while a point in a caption stays.
    const std::size_t start = buffer.size();
    buffer += row.time;
    buffer += m_separator;
    buffer += row.amplitude;
    buffer += kLineEnd;
    // Only the number cells of the row can hold a point.
    if (m_options.format == TableFormat::CsvCommaDecimal) {
        std::replace(buffer.begin() + static_cast<std::ptrdiff_t>(start), buffer.end(), '.', ',');
    }
}

std::string writeTable(RowSource &rows, const TableOptions &options)
{
    const TableWriter writer(options);
    std::string table;
    writer.appendStart(table);
    TableRow row;
    while (rows.next(row)) {
        writer.appendRow(row, table);
    }
    return table;
}

} // namespace protocol
