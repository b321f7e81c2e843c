#include "protocol/plan_rows.h"

#include "protocol/number_writing.h"

#include <utility>

namespace protocol {
namespace {

// A plan that is refused keeps no stages: its rows never look at them.
LoadingPlan accepted(LoadingPlan plan, const PlanSummary &summary)
{
    if (summary.refusal) {
        plan.stages.clear();
    }
    return plan;
}

} // namespace

PlanRows::PlanRows(LoadingPlan plan, const TimeMode &mode)
    : PlanRows(std::move(plan), mode, summarizePlan(plan, mode))
{}

PlanRows::PlanRows(LoadingPlan &&plan, const TimeMode &mode, const PlanSummary &summary)
    : m_mode(mode)
    , m_decimals(summary.decimals)
    , m_timeDecimals(summary.timeDecimals)
    , m_path(accepted(std::move(plan), summary), mode, summary.decimals)
    , m_rowsLeft(summary.refusal ? 0 : summary.rows)
{
    writeDecimals(0, m_decimals, m_zero);
}

bool PlanRows::next(TableRow &row)
{
    if (m_rowsLeft == 0) {
        return false;
    }
    --m_rowsLeft;
    if (!m_started) {
        m_started = true;
        writeTime(m_mode, m_timeDecimals, 0, row.time);
        row.amplitude = m_zero;
        return true;
    }
    PlanMove move;
    m_path.next(move);
    if (move.entersStage) {
        const Stage &stage = m_path.plan().stages[move.stage];
        writeDecimals(stage.amplitude, m_decimals, m_positive);
        writeDecimals(-stage.negative(), m_decimals, m_negative);
    }
    row.amplitude = move.sign > 0 ? m_positive : move.sign < 0 ? m_negative : m_zero;
    writeTime(m_mode, m_timeDecimals, m_path.time(), row.time);
    return true;
}

} // namespace protocol
