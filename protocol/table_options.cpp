#include "protocol/table_options.h"

namespace protocol {

TableOptions defaultTableOptions(TableFormat format)
{
    const bool csv = format != TableFormat::Tsv;
    return {format, csv, csv};
}

} // namespace protocol
