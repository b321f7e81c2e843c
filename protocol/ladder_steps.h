#pragma once

#include "protocol/loading_protocol.h"

#include <cstdint>
#include <string>

namespace protocol {

// The protocol's two series, each handed out one text at a time. This is the only place the
// rows are made: generateProtocol collects them into lists, LadderRows pairs them into a table.
class LadderSteps
{
public:
    // Inputs with an unrecognised zero option, or refused when a series may hold at most maxRows
    // rows, give two empty series.
    LadderSteps(const ProtocolInputs &inputs, std::uint64_t maxRows);

    std::uint64_t timeCount() const { return m_timeCount; }
    std::uint64_t amplitudeCount() const { return m_amplitudeCount; }

    // Each fills `text` with the series' next item and returns true, or returns false at its end.
    bool nextTime(std::string &text);
    bool nextAmplitude(std::string &text);

    // The same items unwritten: the next time's index, and the next amplitude as written (valid
    // until the next call) or null at the end. Inline, for the rows written at memory speed.
    bool nextTime(std::uint64_t &index)
    {
        if (m_timesGiven == m_timeCount) {
            return false;
        }
        index = m_timesGiven++;
        return true;
    }
    const std::string *nextAmplitude()
    {
        if (m_amplitudesGiven == m_amplitudeCount) {
            return nullptr;
        }
        if (m_amplitudesGiven++ == 0) {
            return &m_zero;
        }
        // After the opening zero, each level is its cycles of: peak, [zero,] trough[, zero].
        if (m_inLevel == 0) {
            startLevel();
        }
        m_inLevel = m_inLevel + 1 == m_pointsPerLevel ? 0 : m_inLevel + 1;
        const std::uint64_t point = m_inCycle;
        m_inCycle = point + 1 == m_pointsPerCycle ? 0 : point + 1;
        if (m_withZero && point % 2 == 1) {
            return &m_zero;
        }
        return point == 0 ? &m_positivePeak : &m_negativePeak;
    }

private:
    void startLevel();

    double m_step = 0;
    bool m_withZero = false;
    std::uint64_t m_timeCount = 0;
    std::uint64_t m_amplitudeCount = 0;
    std::uint64_t m_pointsPerCycle = 0;
    std::uint64_t m_pointsPerLevel = 0;
    std::uint64_t m_timesGiven = 0;
    std::uint64_t m_amplitudesGiven = 0;
    std::uint64_t m_level = 0;
    // Where the next amplitude lies in its level and in its cycle.
    std::uint64_t m_inLevel = 0;
    std::uint64_t m_inCycle = 0;
    // The current level's peaks, written once for all of its cycles.
    std::string m_positivePeak;
    std::string m_negativePeak;
    std::string m_zero = "0.00";
};

} // namespace protocol
