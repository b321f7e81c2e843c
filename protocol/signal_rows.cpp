/*
 * Produces a command's rows one at a time, so the whole series is never held here. Both next and
 * appendRows draw on advance, which takes moves from the path through nextMove and counts through
 * the rows that the cuts give each move. The value and the time are then read from that shared
 * position, so they belong to the row advance has just taken.
 */
#include "protocol/signal_rows.h"

#include "protocol/cycle_shape.h"
#include "protocol/number_writing.h"
#include "protocol/plan_rows.h"
#include "protocol/sample_interval.h"
#include "protocol/signal_shape.h"
#include "protocol/table_cells.h"
#include "protocol/time_mode.h"

#include <cmath>
#include <utility>

namespace protocol {
// The plan is moved into m_path, and m_cuts is built from the plan held there, so m_path must stay
// declared before m_cuts. A refused summary leaves no rows to give.
SignalRows::SignalRows(LoadingPlan &&plan, const TimeMode &mode, const SignalOptions &options,
                       const SignalSummary &summary)
    : m_mode(mode)
    , m_options(options)
    , m_writtenTimeDecimals(writtenTimeDecimals(mode, summary.timeDecimals))
    , m_decimals(summary.plan.decimals)
    , m_path(accepted(std::move(plan), summary.refused()), mode, summary.plan.decimals)
    , m_cuts(m_path.plan(), mode, options, summary.plan.decimals)
    , m_rowsLeft(summary.refused() ? 0 : summary.rows)
{
    if (options.sampleInterval) {
        m_intervalUnits = intervalUnits(*options.sampleInterval).value_or(0);
    }
}

bool SignalRows::nextMove()
{
    // Both counters start at 0, so the first call fetches a move; a move with no rows is passed
    // over in the same way.
    while (m_at == m_count) {
        if (!m_path.next(m_move)) {
            return false;
        }
        // The cuts must know the stage before they are asked for the rows of its first move.
        if (m_move.entersStage) {
            const LoadingPlan &plan = m_path.plan();
            const Stage &stage = plan.stages[m_move.stage];
            m_cuts.enterStage(stage,
                              cycleShape(stage, plan.zeroOption, plan.firstDirection).points);
        }
        m_count = m_cuts.rows(m_move.from, m_move.to, m_move.hold).value_or(0);
        m_at = 0;
        // The old end becomes the new start before it is overwritten, also for moves without rows,
        // so no time is lost between moves.
        m_moveStart = m_moveEnd;
        m_moveEnd = m_path.time();
    }
    return true;
}

std::int64_t SignalRows::valueAt() const
{
    if (m_move.hold || m_at == m_count) {
        return m_move.to;
    }
    // Steps are even in amplitude even for the sine, whose shape then goes into the times in
    // secondsNow. Sampled sine rows are even in time, so there the shape goes into the value.
    if (m_options.maxStep || m_options.shape == SignalShape::Triangle) {
        return stepValue(m_move.from, m_move.to, m_at, m_count);
    }
    const double u = static_cast<double>(m_at) / static_cast<double>(m_count);
    return std::llround(
        shapedValue(m_options.shape, m_cuts.quarterWaves(), m_move.from, m_move.to, u));
}

std::optional<std::int64_t> SignalRows::timeUnits() const
{
    if (m_options.sampleInterval) {
        // Multiplying whole units adds up no rounding error: at an interval of 0.0025, 25 units,
        // row 3 is at 75 units, or 0.0075.
        return m_row * m_intervalUnits;
    }
    if (m_mode.base == TimeMode::Base::PointIndex) {
        return m_row;
    }
    return std::nullopt;
}

double SignalRows::secondsNow() const
{
    // The last row takes the stored end itself, not an interpolation that could miss it by a
    // rounding.
    if (m_at >= m_count) {
        return m_moveEnd;
    }
    const double s = static_cast<double>(m_at) / static_cast<double>(m_count);
    return m_moveStart + (m_moveEnd - m_moveStart) * shapedTime(m_options.shape,
                                                                m_cuts.quarterWaves(), m_move.from,
                                                                m_move.to, s);
}

bool SignalRows::advance(std::int64_t &value)
{
    if (m_rowsLeft == 0) {
        return false;
    }
    // The start row comes before any move is fetched: the row count and the move's end are still
    // 0, so its time is 0 too.
    if (!m_started) {
        m_started = true;
        --m_rowsLeft;
        value = 0;
        return true;
    }
    if (!nextMove()) {
        m_rowsLeft = 0;
        return false;
    }
    --m_rowsLeft;
    ++m_at;
    ++m_row;
    value = valueAt();
    return true;
}

bool SignalRows::next(TableRow &row)
{
    std::int64_t value = 0;
    if (!advance(value)) {
        return false;
    }
    writeUnits(value, m_decimals, row.amplitude);
    if (const auto units = timeUnits()) {
        writeUnits(*units, m_writtenTimeDecimals, row.time);
    } else {
        writeDecimals(secondsNow(), m_writtenTimeDecimals, row.time);
    }
    return true;
}

std::int64_t SignalRows::appendRows(TableCells &cells)
{
    std::int64_t rows = 0;
    std::int64_t value = 0;
    // Room is checked before advancing, as a row once taken from advance cannot be given again.
    while (!cells.full() && advance(value)) {
        if (const auto units = timeUnits()) {
            cells.units(*units, m_writtenTimeDecimals);
        } else {
            cells.decimals(secondsNow(), m_writtenTimeDecimals);
        }
        cells.units(value, m_decimals);
        cells.endRow();
        ++rows;
    }
    return rows;
}

// A sine shape or a speed limit alone cuts no move, so it gets the plan's own rows.
std::unique_ptr<RowSource> signalRows(LoadingPlan &&plan, const TimeMode &mode,
                                      const SignalOptions &options, const SignalSummary &summary)
{
    // A refusal of the options alone leaves the plan's own summary passing: it gives no rows.
    if (!options.cutsMoves() && !summary.refused()) {
        return std::make_unique<PlanRows>(std::move(plan), mode, summary.plan);
    }
    return std::make_unique<SignalRows>(std::move(plan), mode, options, summary);
}

} // namespace protocol
