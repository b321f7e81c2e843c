/*
 * Turns counts of segments, travel and holds into the time of a plan's current row. Each stage
 * runs from enterStage, which clears the counts, through the counting to leaveStage, which adds
 * the stage's time to the sum before it. Skipping leaveStage loses a stage's seconds, and asking
 * now() between leaveStage and the next enterStage counts them twice, since the counts are still
 * there.
 */
#include "protocol/plan_clock.h"

#include <cmath>

namespace protocol {

PlanClock::PlanClock(const TimeMode &mode, int decimals)
    : m_mode(mode)
    , m_unitsPerAmplitude(std::pow(10.0, decimals))
{}

void PlanClock::enterStage(const Stage &stage, int pointsPerCycle)
{
    m_rate = stage.rate.value_or(m_mode.value);
    m_hold = stage.holdSeconds.value_or(0);
    m_points = pointsPerCycle;
    m_segments = 0;
    m_path = 0;
    m_holds = 0;
}

void PlanClock::setStageCounts(std::int64_t segments, std::int64_t path, std::int64_t holds)
{
    // m_rows runs over the whole plan, so the stage's earlier counts come out first: 3 segments
    // and 1 hold replaced by 10 and 2 add 8 rows.
    m_rows += segments + holds - m_segments - m_holds;
    m_segments = segments;
    m_path = path;
    m_holds = holds;
}

void PlanClock::leaveStage()
{
    // Two-sum: the sum and exactly what rounding it lost.
    const double stage = stageTime();
    const double sum = m_before + stage;
    const double stagePart = sum - m_before;
    m_beforeError += (m_before - (sum - stagePart)) + (stage - stagePart);
    m_before = sum;
}

double PlanClock::now() const
{
    if (m_mode.base == TimeMode::Base::PointIndex) {
        return static_cast<double>(m_rows);
    }
    // The small error joins the stage's time first; added to a large m_before alone it could round
    // away.
    return m_before + (m_beforeError + stageTime());
}

double PlanClock::segmentSeconds(std::int64_t path) const
{
    switch (m_mode.base) {
    case TimeMode::Base::PointIndex:
        break;
    case TimeMode::Base::ConstantRate:
        // With 2 decimals, a path of 250 units at rate 0.5 takes 250 / (100 * 0.5) = 5 seconds.
        return static_cast<double>(path) / (m_unitsPerAmplitude * m_rate);
    case TimeMode::Base::ConstantPeriod:
        return m_mode.value / m_points;
    }
    return 1;
}

double PlanClock::stageTime() const
{
    // Before the first stage, and for a plan without one, no time has passed.
    if (m_points == 0) {
        return 0;
    }
    double stage = 0;
    switch (m_mode.base) {
    case TimeMode::Base::PointIndex:
        break;
    case TimeMode::Base::ConstantRate:
        stage = segmentSeconds(m_path);
        break;
    case TimeMode::Base::ConstantPeriod:
        stage = static_cast<double>(m_segments) * m_mode.value / m_points;
        break;
    }
    if (m_holds > 0) {
        stage += static_cast<double>(m_holds) * m_hold;
    }
    return stage;
}

} // namespace protocol
