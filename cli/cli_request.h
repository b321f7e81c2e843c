#pragma once

#include "cli/figure_request.h"
#include "protocol/loading_plan.h"
#include "protocol/loading_protocol.h"
#include "protocol/plan_source.h"
#include "protocol/signal_options.h"
#include "protocol/table_writer.h"
#include "protocol/time_mode.h"

#include <optional>
#include <string>
#include <variant>

// Where the rows come from: the single ladder, row for row as the window makes it, or a plan.
// Either is written up to protocol::kMaxPlanRows rows, streaming them.
using RequestedRows = std::variant<protocol::ProtocolInputs, protocol::LoadingPlan>;

// What one run of tessarin-cli is asked to write.
struct CliRequest {
    RequestedRows rows;
    protocol::TimeMode timeMode;                 // a plan's; the single ladder always counts points
    std::optional<protocol::TableOptions> table; // none for the two OpenSees files
    std::string outputPath;                      // empty for standard output
    // A run sheet asks for a plan; without an output path it is all that is written.
    std::string runSheetPath; // empty for none
    protocol::PlanSource source;
    protocol::SignalOptions signal; // how a plan's command is cut and checked
    bool summary = false;           // the summary instead of the rows
    // A report figure, written first; asked for without --output, it is all that is written.
    std::optional<FigureRequest> figure;
};
