#pragma once

#include "protocol/count_text.h"
#include "protocol/ladder_steps.h"
#include "protocol/loading_protocol.h"
#include "protocol/table_rows.h"

#include <cstdint>

namespace protocol {

// The protocol's rows made one at a time, in memory that does not grow with their number. Within
// the window's row limit they are row for row those of SeriesRows over generateProtocol's series:
// one per time, the amplitude empty past the end of the amplitudes.
class LadderRows : public RowSource
{
public:
    // Inputs with an unrecognised zero option, or refused when a series may hold at most maxRows
    // rows, give no rows.
    explicit LadderRows(const ProtocolInputs &inputs, std::uint64_t maxRows = kMaxProtocolRows);

    bool next(TableRow &row) override;
    std::int64_t appendRows(TableCells &cells) override;

private:
    LadderSteps m_steps;
    CountText m_time; // the next row's time, an index
};

} // namespace protocol
