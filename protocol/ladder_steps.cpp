#include "protocol/ladder_steps.h"

#include "protocol/number_writing.h"
#include "protocol/protocol_counts.h"

namespace protocol {

LadderSteps::LadderSteps(const ProtocolInputs &inputs, std::uint64_t maxRows)
    : m_step(inputs.step)
    , m_withZero(inputs.zeroOption == ZeroOption::WithZero)
{
    if (inputs.zeroOption == ZeroOption::Unrecognised) {
        return;
    }
    const ProtocolCounts counts = countsFor(inputs);
    if (refusalFor(counts, maxRows)) {
        return;
    }
    m_timeCount = static_cast<std::uint64_t>(counts.timeRows);
    m_amplitudeCount = static_cast<std::uint64_t>(counts.amplitudeRows);
    // Only read when the level loop runs, which bounds the whole cycles by the row count.
    if (m_amplitudeCount > 1) {
        m_pointsPerCycle = static_cast<std::uint64_t>(counts.pointsPerCycle);
        m_pointsPerLevel = m_pointsPerCycle * static_cast<std::uint64_t>(counts.wholeCycles);
    }
}

bool LadderSteps::nextTime(std::uint64_t &index)
{
    if (m_timesGiven == m_timeCount) {
        return false;
    }
    index = m_timesGiven++;
    return true;
}

bool LadderSteps::nextTime(std::string &text)
{
    std::uint64_t index = 0;
    if (!nextTime(index)) {
        return false;
    }
    writeWhole(static_cast<double>(index), text);
    return true;
}

const std::string *LadderSteps::nextAmplitude()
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

bool LadderSteps::nextAmplitude(std::string &text)
{
    const std::string *amplitude = nextAmplitude();
    if (amplitude != nullptr) {
        text = *amplitude;
    }
    return amplitude != nullptr;
}

void LadderSteps::startLevel()
{
    ++m_level;
    const double peak = m_step * static_cast<double>(m_level);
    m_positivePeak = writeTwoDecimals(peak);
    m_negativePeak = writeTwoDecimals(-peak);
}

} // namespace protocol
