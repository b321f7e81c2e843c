/*
 * Walks a plan one move at a time without storing the moves. next() reports the move to the point
 * the members stand at and adds its time to the clock, then advance() steps them to the hold,
 * point, cycle or stage that follows. Each new stage goes through enterStage(), which reloads the
 * shape, the peaks and the clock, so time() belongs to the move next() has just given.
 */
#include "protocol/plan_path.h"

#include <algorithm>
#include <utility>

namespace protocol {

LoadingPlan accepted(LoadingPlan plan, bool refused)
{
    if (refused) {
        plan.stages.clear();
    }
    return plan;
}

PlanPath::PlanPath(LoadingPlan plan, const TimeMode &mode, int decimals)
    : m_plan(std::move(plan))
    , m_decimals(decimals)
    , m_clock(mode, decimals)
{
    if (!m_plan.stages.empty()) {
        enterStage();
    }
}

bool PlanPath::next(PlanMove &move)
{
    if (m_done) {
        return false;
    }
    if (m_stage == m_plan.stages.size()) {
        m_done = true;
        // m_lastSign is still 0 when the plan has no stages, so m_stage - 1 is formed only after
        // at least one stage has run.
        if (!m_plan.endAtZero || m_lastSign == 0) {
            return false;
        }
        move = {m_stage - 1, false, false, 0, m_last, 0};
        m_clock.addSegment(travel(m_last, 0));
        m_last = 0;
        return true;
    }
    const int sign = m_shape.signs[static_cast<std::size_t>(m_point)];
    move.stage = m_stage;
    move.entersStage = m_entering;
    move.hold = m_holding;
    move.sign = sign;
    move.from = m_last;
    m_entering = false;
    if (m_holding) {
        m_clock.addHold();
    } else {
        const std::int64_t at = m_units.of(sign);
        m_clock.addSegment(travel(m_last, at));
        m_last = at;
    }
    move.to = m_last;
    m_lastSign = sign;
    advance();
    return true;
}

double PlanPath::time()
{
    m_latest = std::max(m_latest, m_clock.now());
    return m_latest;
}

void PlanPath::enterStage()
{
    const Stage &stage = m_plan.stages[m_stage];
    m_shape = cycleShape(stage, m_plan.zeroOption, m_plan.firstDirection);
    m_holds = holds(stage);
    m_units = peakUnits(stage, m_decimals);
    m_clock.enterStage(stage, m_shape.points);
    m_entering = true;
}

void PlanPath::advance()
{
    const bool peak = m_shape.signs[static_cast<std::size_t>(m_point)] != 0;
    // Only peaks are held, and m_holding keeps m_point in place for one more move: signs +1, -1, 0
    // with holds give five moves, each peak twice and zero once.
    if (m_holds && peak && !m_holding) {
        m_holding = true;
        return;
    }
    m_holding = false;
    if (++m_point < m_shape.points) {
        return;
    }
    m_point = 0;
    if (++m_cycle < m_plan.stages[m_stage].cycles) {
        return;
    }
    m_cycle = 0;
    // The clock keeps the last stage open for the return to zero that may follow it.
    if (m_stage + 1 < m_plan.stages.size()) {
        m_clock.leaveStage();
        ++m_stage;
        enterStage();
    } else {
        ++m_stage;
    }
}

} // namespace protocol
