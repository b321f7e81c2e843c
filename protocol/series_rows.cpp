/*
 * Pairs two borrowed series by index, one row a call, keeping only pointers and a position.
 */
#include "protocol/series_rows.h"

namespace protocol {

SeriesRows::SeriesRows(const std::vector<std::string> &times,
                       const std::vector<std::string> &amplitudes)
    : m_times(&times)
    , m_amplitudes(&amplitudes)
{}

bool SeriesRows::next(TableRow &row)
{
    if (m_next == m_times->size()) {
        return false;
    }
    row.time = (*m_times)[m_next];
    if (m_next < m_amplitudes->size()) {
        row.amplitude = (*m_amplitudes)[m_next];
    } else {
        // The caller's row still holds the amplitude of the call before.
        row.amplitude.clear();
    }
    ++m_next;
    return true;
}

} // namespace protocol
