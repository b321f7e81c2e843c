#pragma once

#include "protocol/table_rows.h"

#include <cstddef>
#include <string>
#include <vector>

namespace protocol {

// The rows of two series as the window lists them: one row per time, with the amplitude of the
// same index, or an empty amplitude past the end of the amplitudes. Amplitudes past the last time
// have no row. Both series must outlive the rows.
class SeriesRows : public RowSource
{
public:
    SeriesRows(const std::vector<std::string> &times, const std::vector<std::string> &amplitudes);

    bool next(TableRow &row) override;

private:
    const std::vector<std::string> *m_times;
    const std::vector<std::string> *m_amplitudes;
    std::size_t m_next = 0;
};

} // namespace protocol
