#pragma once

#include "protocol/loading_plan.h"
#include "protocol/loading_protocol.h"
#include "protocol/plan_summary.h"
#include "protocol/table_writer.h"
#include "protocol/time_mode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

// The command line writes up to this many rows, whatever they come from, streaming them.
inline constexpr std::uint64_t kMaxCommandLineRows = protocol::kMaxPlanRows;

// Where the rows come from: the single ladder, row for row as the window makes it, or a plan.
using RequestedRows = std::variant<protocol::ProtocolInputs, protocol::LoadingPlan>;

// What one run of tessarin-cli is asked to write.
struct CliRequest {
    RequestedRows rows;
    protocol::TimeMode timeMode;                 // a plan's; the single ladder always counts points
    std::optional<protocol::TableOptions> table; // none for the two OpenSees files
    std::string outputPath;                      // empty for standard output
};
