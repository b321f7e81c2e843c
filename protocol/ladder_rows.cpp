/*
 * Pairs the times and amplitudes of LadderSteps into rows, singly through next or in bulk through
 * appendRows; both advance the same m_steps and m_time, so either continues where the other
 * stopped.
 */
#include "protocol/ladder_rows.h"

#include "protocol/table_cells.h"

namespace protocol {

LadderRows::LadderRows(const ProtocolInputs &inputs, std::uint64_t maxRows)
    : m_steps(inputs, maxRows)
{}

bool LadderRows::next(TableRow &row)
{
    std::uint64_t index = 0;
    // The index only signals that a row is left; the text comes from m_time, which must be counted
    // on once per row to stay level with it.
    if (!m_steps.nextTime(index)) {
        return false;
    }
    row.time = m_time.text();
    m_time.countOn();
    if (!m_steps.nextAmplitude(row.amplitude)) {
        row.amplitude.clear();
    }
    return true;
}

std::int64_t LadderRows::appendRows(TableCells &cells)
{
    std::int64_t rows = 0;
    std::uint64_t index = 0;
    // Room is tested first, because nextTime uses up a row that would be lost if the cells were
    // already full.
    while (!cells.full() && m_steps.nextTime(index)) {
        cells.text(m_time.text());
        m_time.countOn();
        const std::string *amplitude = m_steps.nextAmplitude();
        cells.text(amplitude != nullptr ? std::string_view(*amplitude) : std::string_view());
        cells.endRow();
        ++rows;
    }
    return rows;
}

} // namespace protocol
