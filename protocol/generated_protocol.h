#pragma once

#include "protocol/loading_protocol.h"

#include <cstddef>
#include <string>
#include <vector>

namespace protocol {

// A protocol as every view of it reads it: each series' texts as written, the numbers those texts
// read as (so a chart passes through the values the columns show), and the amplitude its chart is
// scaled to. Row i is time i with amplitude i; the amplitudes may be fewer than the times.
class GeneratedProtocol
{
public:
    GeneratedProtocol() = default;
    GeneratedProtocol(LoadingProtocol series, double scaleAmplitude);

    const std::vector<std::string> &times() const { return m_series.times; }
    const std::vector<std::string> &amplitudes() const { return m_series.amplitudes; }
    const std::vector<double> &timeValues() const { return m_timeValues; }
    const std::vector<double> &amplitudeValues() const { return m_amplitudeValues; }
    double scaleAmplitude() const { return m_scaleAmplitude; }

    // One row per time, as the window lists them.
    std::size_t rowCount() const { return m_series.times.size(); }
    bool empty() const { return m_series.times.empty(); }

private:
    LoadingProtocol m_series;
    std::vector<double> m_timeValues;
    std::vector<double> m_amplitudeValues;
    double m_scaleAmplitude = 0;
};

} // namespace protocol
