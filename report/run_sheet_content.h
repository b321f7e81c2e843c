#pragma once

#include "protocol/language.h"
#include "protocol/loading_plan.h"
#include "protocol/plan_source.h"
#include "protocol/plan_summary.h"
#include "protocol/time_mode.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace report {

// The stage table's columns, in order.
enum class SheetColumn {
    Level,
    Amplitude,
    NegativeAmplitude,
    Cycles,
    CyclesSoFar,
    FirstRow,
    LastRow,
    Start,
    End,
    Duration,
    Done,
    Notes,
};
inline constexpr std::size_t kSheetColumns = 12;

using SheetRow = std::array<std::string, kSheetColumns>;

// Every text of a run sheet, in the language asked for: numbers as the exported table writes
// them, times with the plan's time decimals, the tick box and notes left empty.
struct RunSheetContent {
    std::string title;
    std::string subject;             // the plan file or the preset, for the head of each later page
    std::vector<std::string> header; // its lines, each naming what it gives
    SheetRow captions;
    std::vector<SheetRow> stages;
    SheetRow totals;
    std::string pagePattern; // {1} the page, {2} how many
};

// The sheet of a plan that `summary` (summarizePlan's for the plan and the mode) does not refuse;
// `writtenOn` is the date it names.
RunSheetContent runSheetContent(const protocol::LoadingPlan &plan, const protocol::TimeMode &mode,
                                const protocol::PlanSummary &summary,
                                const protocol::PlanSource &source, const std::string &writtenOn,
                                protocol::Language language);

} // namespace report
