#pragma once

#include "protocol/cycle_shape.h"
#include "protocol/loading_plan.h"
#include "protocol/plan_clock.h"
#include "protocol/time_mode.h"

#include <cstddef>
#include <cstdint>

namespace protocol {

// One move of a plan, from one row's point to the next: a segment, or a hold at a peak. Points
// are in units of the last amplitude decimal, as written.
struct PlanMove {
    std::size_t stage = 0;
    bool entersStage = false; // the first move of its stage
    bool hold = false;        // the peak written again after its hold
    int sign = 0;             // the point reached: +1 the positive peak, -1 the negative one, 0
    std::int64_t from = 0;
    std::int64_t to = 0;
};

// The plan, or for a plan that its summary refuses, the plan without its stages: the rows of a
// refused plan never look at them.
LoadingPlan accepted(LoadingPlan plan, bool refused);

// The moves of a plan after its start row, in the order its rows run them, each stage's cycles
// as cycleShape gives them, and the return to zero of a plan that ends at zero, timed as the last
// stage's segment. The plan must pass summarizePlan, with these decimals of the amplitudes.
class PlanPath
{
public:
    PlanPath(LoadingPlan plan, const TimeMode &mode, int decimals);

    // Fills the next move and returns true, or returns false after the last.
    bool next(PlanMove &move);

    // When the last move ends: the clock's time, or the last one given if that is later, where
    // a sum this large rounds a new stage's first short segment away.
    double time();

    const LoadingPlan &plan() const { return m_plan; }

private:
    void enterStage();
    void advance();

    LoadingPlan m_plan;
    int m_decimals = 0;
    PlanClock m_clock;

    // Where the next point lies.
    std::size_t m_stage = 0;
    std::int64_t m_cycle = 0;
    int m_point = 0;
    bool m_holding = false;  // the next move is the hold of a peak
    bool m_entering = false; // the next move is the first of its stage
    bool m_done = false;

    // The current stage: its cycle and its peaks in units.
    CycleShape m_shape;
    bool m_holds = false;
    PeakUnits m_units;
    std::int64_t m_last = 0; // the last point reached
    int m_lastSign = 0;
    double m_latest = 0; // the latest time given
};

} // namespace protocol
