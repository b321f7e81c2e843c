#pragma once

#include "protocol/loading_plan.h"
#include "protocol/table_rows.h"
#include "protocol/time_mode.h"

#include <cstdint>
#include <string>

namespace protocol {

// The rows of a plan, one at a time: the start row (time 0, amplitude "0.00"), then each stage's
// cycles, a, 0, -a, 0 with a return to zero and a, -a without. Amplitudes are written "0.00", times
// as writeTime gives them. Memory does not grow with the number of rows. A plan that
// summarizePlan refuses gives no rows at all.
class PlanRows : public RowSource
{
public:
    PlanRows(LoadingPlan plan, const TimeMode &mode);

    bool next(TableRow &row) override;

private:
    void enterStage();
    void advance();

    LoadingPlan m_plan;
    TimeMode m_mode;
    int m_points = 0;
    std::int64_t m_rowsLeft = 0;
    bool m_started = false;

    // Where the next point lies.
    std::size_t m_stage = 0;
    std::int64_t m_cycle = 0;
    int m_point = 0;

    // The current stage's amplitude as written.
    std::string m_positive;
    std::string m_negative;
    std::int64_t m_hundredths = 0;

    // Exact counts up to the last point handed out, from which its time is worked out.
    std::int64_t m_segments = 0;
    std::int64_t m_pathHundredths = 0;
    std::int64_t m_lastHundredths = 0;
};

} // namespace protocol
