#pragma once

#include "ladder_steps.h"
#include "loading_protocol.h"
#include "table_rows.h"

#include <cstdint>

namespace protocol {

// The protocol's rows made one at a time, in memory that does not grow with their number: row
// for row those of SeriesRows over generateProtocol's series, without the row limit of the lists.
class LadderRows : public RowSource
{
public:
    // Inputs with an unrecognised zero option, or refused when a series may hold at most maxRows
    // rows, give no rows.
    explicit LadderRows(const ProtocolInputs &inputs, std::uint64_t maxRows = kMaxProtocolRows);

    bool next(TableRow &row) override;

private:
    LadderSteps m_steps;
};

} // namespace protocol
