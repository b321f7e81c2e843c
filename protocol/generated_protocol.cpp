#include "protocol/generated_protocol.h"

#include "protocol/number_reading.h"

#include <charconv>

namespace protocol {

namespace {

double valueOf(const std::string &text)
{
    double value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec == std::errc() && read.ptr == text.data() + text.size()) {
        return value;
    }
    // Out of range, or not a number at all (which reads as 0).
    return parseWholeNumber(text).value_or(0);
}

std::vector<double> valuesOf(const std::vector<std::string> &texts)
{
    // A cycle has at most four points, so a level's texts come back four rows later.
    constexpr std::size_t kCycle = 4;
    std::vector<double> values;
    values.reserve(texts.size());
    for (std::size_t row = 0; row < texts.size(); ++row) {
        const bool repeated = row >= kCycle && texts[row] == texts[row - kCycle];
        values.push_back(repeated ? values[row - kCycle] : valueOf(texts[row]));
    }
    return values;
}

} // namespace

GeneratedProtocol::GeneratedProtocol(LoadingProtocol series, double scaleAmplitude)
    : m_series(std::move(series))
    , m_timeValues(valuesOf(m_series.times))
    , m_amplitudeValues(valuesOf(m_series.amplitudes))
    , m_scaleAmplitude(scaleAmplitude)
{}

} // namespace protocol
