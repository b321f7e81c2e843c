#pragma once

#include "protocol/loading_plan.h"
#include "protocol/time_mode.h"

#include <cstdint>

namespace protocol {

// The time of each row of a plan, worked out afresh from exact counts: the segments, the
// amplitude travelled (as written, in units of the last decimal) and the holds of the current
// stage, on top of the stages before it. Their times are summed with their rounding errors kept,
// so that no rounding piles up over a long plan, whatever each stage's rate and hold.
class PlanClock
{
public:
    PlanClock(const TimeMode &mode, int decimals);

    // The stage's own rate (in rate mode), hold, and points per cycle.
    void enterStage(const Stage &stage, int pointsPerCycle);
    void addSegment(std::int64_t path)
    {
        ++m_rows;
        ++m_segments;
        m_path += path;
    }
    void addHold()
    {
        ++m_rows;
        ++m_holds;
    }
    // The counts of the whole stage at once.
    void setStageCounts(std::int64_t segments, std::int64_t path, std::int64_t holds);
    // Adds the stage's time to the time before it; enterStage starts the next.
    void leaveStage();

    // The time of the last point counted: its index for the point index, else seconds.
    double now() const;

    // In seconds, what one segment of the current stage takes when it travels `path` (units of
    // the last decimal), and one of its holds.
    double segmentSeconds(std::int64_t path) const;
    double holdSeconds() const { return m_hold; }

private:
    double stageTime() const;

    TimeMode m_mode;
    double m_unitsPerAmplitude;
    std::int64_t m_rows = 0; // every row after the start row, for the point index

    double m_rate = 0;
    double m_hold = 0;
    int m_points = 0;
    std::int64_t m_segments = 0;
    std::int64_t m_path = 0;
    std::int64_t m_holds = 0;

    // The time before the stage, as a sum and the rounding error of that sum.
    double m_before = 0;
    double m_beforeError = 0;
};

} // namespace protocol
