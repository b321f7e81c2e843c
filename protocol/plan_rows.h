#pragma once

#include "protocol/cycle_shape.h"
#include "protocol/loading_plan.h"
#include "protocol/plan_clock.h"
#include "protocol/table_rows.h"
#include "protocol/time_mode.h"

#include <cstdint>
#include <string>

namespace protocol {

// The rows of a plan, one at a time: the start row (time 0, amplitude 0), then each stage's
// cycles as cycleShape gives them, a held peak written a second time after its hold, and a last
// 0 for a plan that ends at zero. Amplitudes are written with the plan's decimals
// (PlanDecimals), times as writeTime gives them with the time decimals summarizePlan chooses, so
// that each is later than the one before. Memory does not grow with the number of rows. A
// plan that summarizePlan refuses gives no rows at all.
class PlanRows : public RowSource
{
public:
    PlanRows(LoadingPlan plan, const TimeMode &mode);

    bool next(TableRow &row) override;
    std::int64_t appendRows(TableCells &cells) override;

private:
    // Moves on to the next row and hands its time and its amplitude as written to
    // write(double, const std::string &), or returns false when no rows are left.
    template <typename Write> bool nextRow(const Write &write);
    void enterStage();
    void advance();
    // The clock's time, or the last one written if that is later: where a sum this large rounds
    // a new stage's first short segment away, a time would otherwise go back.
    double latestTime();

    LoadingPlan m_plan;
    TimeMode m_mode;
    int m_decimals = 0;
    int m_timeDecimals = 0;
    int m_writtenTimeDecimals = 0; // as writeTime writes the times
    PlanClock m_clock;
    std::int64_t m_rowsLeft = 0;
    bool m_started = false;

    // Where the next point lies.
    std::size_t m_stage = 0;
    std::int64_t m_cycle = 0;
    int m_point = 0;
    bool m_holding = false; // the next row is the second of a held peak

    // The current stage: its cycle, its peaks as written and in units of the last decimal.
    CycleShape m_shape;
    bool m_holds = false;
    std::string m_positive;
    std::string m_negative;
    std::string m_zero;
    PeakUnits m_units;
    std::int64_t m_last = 0; // the last point handed out, in units
    double m_latest = 0;     // the latest time written
};

} // namespace protocol
