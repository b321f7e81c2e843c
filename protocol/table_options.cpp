/*
 * One test, whether the format is either CSV one, sets the header and the byte order mark alike.
 */
#include "protocol/table_options.h"

namespace protocol {

TableOptions defaultTableOptions(TableFormat format)
{
    const bool csv = format == TableFormat::Csv || format == TableFormat::CsvCommaDecimal;
    return {format, csv, csv};
}

} // namespace protocol
