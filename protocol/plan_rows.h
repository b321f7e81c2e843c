#pragma once

#include "protocol/loading_plan.h"
#include "protocol/plan_path.h"
#include "protocol/plan_summary.h"
#include "protocol/table_rows.h"
#include "protocol/time_mode.h"

#include <cstdint>
#include <string>

namespace protocol {

// The rows of a plan, one at a time: the start row (time 0, amplitude 0), then the point each
// move of its PlanPath reaches. Amplitudes are written with the plan's decimals (PlanDecimals),
// times as writeTime gives them with the time decimals summarizePlan chooses, so that each is
// later than the one before. Memory does not grow with the number of rows. A plan that
// summarizePlan refuses gives no rows at all.
class PlanRows : public RowSource
{
public:
    PlanRows(LoadingPlan plan, const TimeMode &mode);
    // The same with the summary summarizePlan gives for them, worked out once.
    PlanRows(LoadingPlan &&plan, const TimeMode &mode, const PlanSummary &summary);

    bool next(TableRow &row) override;
    std::int64_t appendRows(TableCells &cells) override;

private:
    // Moves on to the next row: its time, and its amplitude as written (valid until the next
    // call), or null when no rows are left.
    const std::string *nextRow(double &time);

    int m_decimals = 0;
    int m_writtenTimeDecimals = 0; // as writeTime writes the times
    PlanPath m_path;
    std::int64_t m_rowsLeft = 0;
    bool m_started = false;

    // The current stage's peaks as written.
    std::string m_positive;
    std::string m_negative;
    std::string m_zero;
};

} // namespace protocol
