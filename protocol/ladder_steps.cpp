/*
 * Produces the times and amplitudes of a ladder of rising levels one text at a time, from counters
 * instead of stored lists. The constructor fixes the row counts, and nextTime() and
 * nextAmplitude() then advance independently of each other. Both counts stay 0 for inputs it turns
 * down, which makes both series end at once.
 */
#include "protocol/ladder_steps.h"

#include "protocol/number_writing.h"
#include "protocol/protocol_counts.h"

namespace protocol {
namespace {

constexpr const char *kZeroAmplitude = "0.00";

} // namespace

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
    // Converted only after the refusal test, since a count that is not finite has no integer
    // value.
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
    if (m_timesGiven == m_timeCount) {
        return false;
    }
    writeWhole(static_cast<double>(m_timesGiven), text);
    ++m_timesGiven;
    return true;
}

bool LadderSteps::nextAmplitude(std::string &text)
{
    if (m_amplitudesGiven == m_amplitudeCount) {
        return false;
    }
    if (m_amplitudesGiven == 0) {
        text = kZeroAmplitude;
    } else {
        // After the opening zero, each level is its cycles of: peak, [zero,] trough[, zero].
        const std::uint64_t inLevel = (m_amplitudesGiven - 1) % m_pointsPerLevel;
        if (inLevel == 0) {
            startLevel();
        }
        const std::uint64_t inCycle = inLevel % m_pointsPerCycle;
        // With returns to zero the odd places are zeros and place 2 is the trough; without them
        // place 1 is the trough.
        if (m_withZero && inCycle % 2 == 1) {
            text = kZeroAmplitude;
        } else {
            text = inCycle == 0 ? m_positivePeak : m_negativePeak;
        }
    }
    ++m_amplitudesGiven;
    return true;
}

void LadderSteps::startLevel()
{
    ++m_level;
    // Multiplied from the level number, not summed, so rounding errors don't build up from level
    // to level.
    const double peak = m_step * static_cast<double>(m_level);
    m_positivePeak = writeTwoDecimals(peak);
    m_negativePeak = writeTwoDecimals(-peak);
}

} // namespace protocol
