#include "protocol/plan_rows.h"

#include "protocol/amplitude_decimals.h"
#include "protocol/number_writing.h"
#include "protocol/plan_summary.h"
#include "protocol/table_cells.h"

#include <algorithm>
#include <utility>

namespace protocol {
namespace {

std::int64_t distance(std::int64_t from, std::int64_t to)
{
    return to > from ? to - from : from - to;
}

} // namespace

PlanRows::PlanRows(LoadingPlan plan, const TimeMode &mode)
    : m_plan(std::move(plan))
    , m_mode(mode)
    , m_clock(mode, 0)
{
    const PlanSummary summary = summarizePlan(m_plan, m_mode);
    if (summary.refusal) {
        return;
    }
    m_decimals = summary.decimals;
    m_timeDecimals = summary.timeDecimals;
    m_writtenTimeDecimals = writtenTimeDecimals(mode, m_timeDecimals);
    m_clock = PlanClock(mode, m_decimals);
    m_zero = writeDecimals(0, m_decimals);
    m_rowsLeft = summary.rows;
    if (!m_plan.stages.empty()) {
        enterStage();
    }
}

template <typename Write> bool PlanRows::nextRow(const Write &write)
{
    if (m_rowsLeft == 0) {
        return false;
    }
    --m_rowsLeft;
    if (!m_started) {
        m_started = true;
        write(0.0, m_zero);
        return true;
    }
    if (m_stage == m_plan.stages.size()) {
        // The return to zero of a plan that ends at zero, timed as the last stage's segment.
        m_clock.addSegment(distance(m_last, 0));
        write(latestTime(), m_zero);
        return true;
    }
    const int sign = m_shape.signs[static_cast<std::size_t>(m_point)];
    if (m_holding) {
        m_clock.addHold();
    } else {
        const std::int64_t at = m_units.of(sign);
        m_clock.addSegment(distance(m_last, at));
        m_last = at;
    }
    // Written before moving on, which may enter the next stage and write its peaks.
    write(latestTime(), sign > 0 ? m_positive : sign < 0 ? m_negative : m_zero);
    advance();
    return true;
}

bool PlanRows::next(TableRow &row)
{
    return nextRow([this, &row](double time, const std::string &amplitude) {
        writeTime(m_mode, m_timeDecimals, time, row.time);
        row.amplitude = amplitude;
    });
}

std::int64_t PlanRows::appendRows(TableCells &cells)
{
    const auto append = [this, &cells](double time, const std::string &amplitude) {
        cells.decimals(time, m_writtenTimeDecimals);
        cells.text(amplitude);
        cells.endRow();
    };
    std::int64_t rows = 0;
    while (!cells.full() && nextRow(append)) {
        ++rows;
    }
    return rows;
}

double PlanRows::latestTime()
{
    m_latest = std::max(m_latest, m_clock.now());
    return m_latest;
}

void PlanRows::enterStage()
{
    const Stage &stage = m_plan.stages[m_stage];
    m_shape = cycleShape(stage, m_plan.zeroOption, m_plan.firstDirection);
    m_holds = holds(stage);
    writeDecimals(stage.amplitude, m_decimals, m_positive);
    writeDecimals(-stage.negative(), m_decimals, m_negative);
    m_units = {unitsAsWritten(stage.amplitude, m_decimals),
               unitsAsWritten(stage.negative(), m_decimals)};
    m_clock.enterStage(stage, m_shape.points);
}

void PlanRows::advance()
{
    const bool peak = m_shape.signs[static_cast<std::size_t>(m_point)] != 0;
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
