/*
 * Pairs the two series of LadderSteps into rows, with the times deciding where the table ends.
 */
#include "protocol/ladder_rows.h"

namespace protocol {

LadderRows::LadderRows(const ProtocolInputs &inputs, std::uint64_t maxRows)
    : m_steps(inputs, maxRows)
{}

bool LadderRows::next(TableRow &row)
{
    if (!m_steps.nextTime(row.time)) {
        return false;
    }
    if (!m_steps.nextAmplitude(row.amplitude)) {
        // The caller may reuse the row, so the previous amplitude must go.
        row.amplitude.clear();
    }
    return true;
}

} // namespace protocol
