#pragma once

#include "protocol/loading_plan.h"
#include "protocol/move_cuts.h"
#include "protocol/plan_path.h"
#include "protocol/signal_options.h"
#include "protocol/signal_summary.h"
#include "protocol/table_rows.h"
#include "protocol/time_mode.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace protocol {

// The rows of a plan's command cut by signal options, one at a time: the start row, then each
// move of the plan's path as MoveCuts cuts it. Sampled, row k is at k x the interval, written
// with the interval's decimals; stepped, the rows count the steps, or in seconds each step is
// where the shape reaches it. Each value comes from its exact place in its move: a straight
// move's rounded half away from zero from the exact fraction, the sine's from its formula there;
// the last row of a move is its end point as written. A plan that summarizeSignal refuses gives
// no rows.
class SignalRows : public RowSource
{
public:
    SignalRows(LoadingPlan &&plan, const TimeMode &mode, const SignalOptions &options,
               const SignalSummary &summary);

    bool next(TableRow &row) override;
    std::int64_t appendRows(TableCells &cells) override;

private:
    // Moves on to the next row and gives its value; false after the last.
    bool advance(std::int64_t &value);
    // Takes the next move that has rows; false after the last.
    bool nextMove();
    std::int64_t valueAt() const;
    // The row's time as a count of its last place, sampled or counted; none for a move's own
    // seconds, which secondsNow gives.
    std::optional<std::int64_t> timeUnits() const;
    double secondsNow() const;

    TimeMode m_mode;
    SignalOptions m_options;
    int m_writtenTimeDecimals; // as writeTime writes the times
    int m_decimals;
    std::int64_t m_intervalUnits = 0;
    PlanPath m_path;
    MoveCuts m_cuts;
    std::int64_t m_rowsLeft;
    bool m_started = false;

    PlanMove m_move;
    std::int64_t m_count = 0; // rows of the current move
    std::int64_t m_at = 0;    // of them, those written
    std::int64_t m_row = 0;   // rows written after the start row
    double m_moveStart = 0;   // for steps in seconds, when the move starts and ends
    double m_moveEnd = 0;
};

// The rows the options ask for: the plan's own rows (PlanRows) when they cut no move, else
// SignalRows. The summary is summarizeSignal's for the same plan, mode and options.
std::unique_ptr<RowSource> signalRows(LoadingPlan &&plan, const TimeMode &mode,
                                      const SignalOptions &options, const SignalSummary &summary);

} // namespace protocol
