#pragma once

#include "protocol/amplitude_unit.h"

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

} // namespace protocol
