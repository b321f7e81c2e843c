#pragma once

#include "protocol/language.h"
#include "protocol/loading_plan.h"
#include "protocol/loading_protocol.h"
#include "protocol/time_mode.h"
#include "report/figure_options.h"

#include <string>

namespace report {

// What tessarin-cli asks of the figure module, which alone links Qt, so that a run that draws no
// figure loads none of it: the rows of a plan or of the single ladder, and the figure to draw.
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

// Fills `bytes` with the figure file's contents and returns true, or fills `failure` with why
// they could not be made. Built by the same compiler as its caller, which it is loaded into.
using FigureFileFunction = bool(const FigureJob &job, std::string &bytes, std::string &failure);

// The name the module exports it under.
inline constexpr const char *kFigureFileSymbol = "tessarinFigureFile";

} // namespace report
