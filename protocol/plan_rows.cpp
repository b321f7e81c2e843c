#include "protocol/plan_rows.h"

#include "protocol/number_writing.h"
#include "protocol/plan_summary.h"

#include <utility>

namespace protocol {
namespace {

// +1 for a positive peak, -1 for a negative one, 0 for a return to zero: the cycle's first point is
// the positive peak and its middle one the negative peak.
int signOfPoint(int point, int points)
{
    if (point == 0) {
        return 1;
    }
    return point == points / 2 ? -1 : 0;
}

std::int64_t distance(std::int64_t from, std::int64_t to)
{
    return to > from ? to - from : from - to;
}

} // namespace

PlanRows::PlanRows(LoadingPlan plan, const TimeMode &mode)
    : m_plan(std::move(plan))
    , m_mode(mode)
    , m_points(pointsPerCycle(m_plan.zeroOption))
{
    const PlanSummary summary = summarizePlan(m_plan, m_mode);
    if (summary.refusal) {
        return;
    }
    m_rowsLeft = summary.rows;
    if (!m_plan.stages.empty()) {
        enterStage();
    }
}

bool PlanRows::next(TableRow &row)
{
    if (m_rowsLeft == 0) {
        return false;
    }
    --m_rowsLeft;
    if (!m_started) {
        m_started = true;
        writeTime(m_mode, 0, row.time);
        row.amplitude = "0.00";
        return true;
    }
    const int sign = signOfPoint(m_point, m_points);
    const std::int64_t hundredths = sign * m_hundredths;
    m_pathHundredths += distance(m_lastHundredths, hundredths);
    m_lastHundredths = hundredths;
    ++m_segments;

    if (sign > 0) {
        row.amplitude = m_positive;
    } else if (sign < 0) {
        row.amplitude = m_negative;
    } else {
        row.amplitude = "0.00";
    }
    writeTime(m_mode, timeOfPoint(m_mode, m_segments, m_pathHundredths, m_points), row.time);
    advance();
    return true;
}

void PlanRows::enterStage()
{
    const double amplitude = m_plan.stages[m_stage].amplitude;
    m_positive = writeTwoDecimals(amplitude);
    m_negative = writeTwoDecimals(-amplitude);
    m_hundredths = hundredthsAsWritten(amplitude);
}

void PlanRows::advance()
{
    if (++m_point < m_points) {
        return;
    }
    m_point = 0;
    if (++m_cycle < m_plan.stages[m_stage].cycles) {
        return;
    }
    m_cycle = 0;
    if (++m_stage < m_plan.stages.size()) {
        enterStage();
    }
}

} // namespace protocol
