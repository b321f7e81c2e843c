/*
 * Works out from the inputs how long the two series are, then hands out their items as text. The
 * constructor fixes the counts, and the inline functions of the header walk through them, calling
 * startLevel whenever a new level begins. The two series advance independently of each other.
 */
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
    // Returning early leaves both counts at 0, so each series is at its end from the first call.
    // It also keeps refused counts away from the integer casts below.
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

bool LadderSteps::nextTime(std::string &text)
{
    std::uint64_t index = 0;
    if (!nextTime(index)) {
        return false;
    }
    writeWhole(static_cast<double>(index), text);
    return true;
}

bool LadderSteps::nextAmplitude(std::string &text)
{
    const std::string *amplitude = nextAmplitude();
    if (amplitude != nullptr) {
        text = *amplitude;
    }
    return amplitude != nullptr;
}

// Levels count from 1, so a step of 2.5 gives 2.5, 5 and 7.5. Each peak is multiplied out from the
// step instead of added to the last one, so rounding errors do not build up.
void LadderSteps::startLevel()
{
    ++m_level;
    const double peak = m_step * static_cast<double>(m_level);
    m_positivePeak = writeTwoDecimals(peak);
    m_negativePeak = writeTwoDecimals(-peak);
}

} // namespace protocol
