#pragma once

#include "protocol/language.h"
#include "protocol/loading_plan.h"
#include "protocol/loading_protocol.h"
#include "protocol/plan_source.h"
#include "protocol/plan_summary.h"
#include "protocol/time_mode.h"
#include "report/figure_options.h"

#include <string>

namespace report {

// What tessarin-cli asks of the report module, which alone links Qt, so that a run that draws
// neither a figure nor a run sheet loads none of it. Each function fills `bytes` with the file's
// contents and returns true, or fills `failure` with why they could not be made. Built by the
// same compiler as its caller, which it is loaded into.

// A figure: the rows of a plan or of the single ladder, and the figure to draw.
struct FigureJob {
    const protocol::LoadingPlan *plan = nullptr;      // a plan that summarizePlan accepts, or
    const protocol::ProtocolInputs *ladder = nullptr; // the single ladder's inputs
    protocol::TimeMode timeMode;                      // the plan's
    std::string unit;                                 // the single ladder's, for its title
    FigureFormat format = FigureFormat::Png;
    FigureSize size;
    FigureAxis axis = FigureAxis::Cycle;
    protocol::Language language = protocol::Language::Chinese;
};
using FigureFileFunction = bool(const FigureJob &job, std::string &bytes, std::string &failure);

// A run sheet's PDF: a plan that summarizePlan accepts, with that summary.
struct RunSheetJob {
    const protocol::LoadingPlan *plan = nullptr;
    const protocol::PlanSummary *summary = nullptr;
    protocol::TimeMode timeMode;
    const protocol::PlanSource *source = nullptr;
    protocol::Language language = protocol::Language::Chinese;
};
using RunSheetFileFunction = bool(const RunSheetJob &job, std::string &bytes, std::string &failure);

// The names the module exports them under.
inline constexpr const char *kFigureFileSymbol = "tessarinFigureFile";
inline constexpr const char *kRunSheetFileSymbol = "tessarinRunSheetFile";

} // namespace report
