#pragma once

#include "protocol/amplitude_unit.h"
#include "protocol/table_rows.h"

#include <string>

namespace protocol {

// The ways a protocol table is written out. Every line, the last included, ends in CR LF.
enum class TableFormat {
    Csv,             // "," between cells, "." as the decimal mark: what Excel opens as CSV
    CsvCommaDecimal, // ";" between cells, "," as the decimal mark: CSV for comma-decimal locales
    Tsv,             // a tab between cells, the numbers as in the lists: what a paste expects
    Values,          // the amplitude alone, one a line: a column a controller plays at its rate
};

struct TableOptions {
    TableFormat format = TableFormat::Csv;
    bool header = true;         // a first row naming the columns
    bool byteOrderMark = false; // a UTF-8 byte order mark first; never written for Tsv
    TableCaptions captions;     // 时间 and 幅值 unless told otherwise

    TableOptions() = default;
    TableOptions(TableFormat format_, bool header_, bool byteOrderMark_)
        : format(format_)
        , header(header_)
        , byteOrderMark(byteOrderMark_)
    {}
};

// What a file in the format gets unless told otherwise: a header for the CSV formats, none for
// Tsv and Values; a byte order mark for the CSV formats, so Excel reads the header as UTF-8.
// Values never has either.
TableOptions defaultTableOptions(TableFormat format);

// Writes a table a piece at a time: the start (byte order mark and header) once, then each row,
// every piece appended to a buffer the caller empties as it likes. The cells are number texts
// (digits, "-", "."), which need no quoting in any of the formats.
class TableWriter
{
public:
    explicit TableWriter(const TableOptions &options);

    void appendStart(std::string &buffer) const;
    void appendRow(const TableRow &row, std::string &buffer) const;

private:
    TableOptions m_options;
    char m_separator;
};

// The whole table in memory.
std::string writeTable(RowSource &rows, const TableOptions &options);

} // namespace protocol
