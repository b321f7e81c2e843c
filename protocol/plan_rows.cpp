/*
 * Turns the moves of a PlanPath into written rows. nextRow() does the stepping for both next() and
 * appendRows(), so calls to either go on from the same place. Peaks are written out once a stage
 * and handed out by pointer, while times are written for each row.
 */
#include "protocol/plan_rows.h"

#include "protocol/number_writing.h"
#include "protocol/table_cells.h"

#include <utility>

namespace protocol {
// std::move only casts here and the constructor delegated to takes a reference, so summarizePlan
// reads the plan intact whichever argument is evaluated first.
PlanRows::PlanRows(LoadingPlan plan, const TimeMode &mode)
    : PlanRows(std::move(plan), mode, summarizePlan(plan, mode))
{}

PlanRows::PlanRows(LoadingPlan &&plan, const TimeMode &mode, const PlanSummary &summary)
    : m_decimals(summary.decimals)
    , m_writtenTimeDecimals(writtenTimeDecimals(mode, summary.timeDecimals))
    , m_path(accepted(std::move(plan), summary.refusal.has_value()), mode, summary.decimals)
    , m_rowsLeft(summary.refusal ? 0 : summary.rows)
{
    writeDecimals(0, m_decimals, m_zero);
}

const std::string *PlanRows::nextRow(double &time)
{
    if (m_rowsLeft == 0) {
        return nullptr;
    }
    --m_rowsLeft;
    if (!m_started) {
        m_started = true;
        time = 0;
        return &m_zero;
    }
    PlanMove move;
    // m_rowsLeft comes from the summary's row count, which includes the return to zero, and so
    // bounds the moves in place of the result.
    m_path.next(move);
    if (move.entersStage) {
        const Stage &stage = m_path.plan().stages[move.stage];
        writeDecimals(stage.amplitude, m_decimals, m_positive);
        writeDecimals(-stage.negative(), m_decimals, m_negative);
    }
    time = m_path.time();
    return move.sign > 0 ? &m_positive : move.sign < 0 ? &m_negative : &m_zero;
}

bool PlanRows::next(TableRow &row)
{
    double time = 0;
    const std::string *amplitude = nextRow(time);
    if (amplitude == nullptr) {
        return false;
    }
    writeDecimals(time, m_writtenTimeDecimals, row.time);
    row.amplitude = *amplitude;
    return true;
}

std::int64_t PlanRows::appendRows(TableCells &cells)
{
    std::int64_t rows = 0;
    double time = 0;
    // Room is tested before a row is taken, since nextRow() cannot give one back.
    while (!cells.full()) {
        const std::string *amplitude = nextRow(time);
        if (amplitude == nullptr) {
            break;
        }
        cells.decimals(time, m_writtenTimeDecimals);
        cells.text(*amplitude);
        cells.endRow();
        ++rows;
    }
    return rows;
}

} // namespace protocol
