#pragma once

#include "cli/cli_request.h"
#include "cli/exit_status.h"
#include "protocol/language.h"
#include "protocol/signal_summary.h"

#include <ostream>

// The report figure and the run sheet of a request, each drawn by the report module that
// tessarin-cli loads only for them, so that a table run loads no Qt and makes no Qt object. The
// request's rows are those the table would take, their refusal already checked. Each file is
// written completely or not at all; a module that cannot be loaded or a failed write is reported
// on `err`.

// Writes the request's figure to its path. It draws the plan's corner points whatever the
// command options cut between them.
ExitStatus writeFigure(const CliRequest &request, std::ostream &err, protocol::Language language);

// Writes the run sheet of the request's plan to its runSheetPath as a PDF; `summary` is the
// plan's under the request's time, which takes no signal options beside a run sheet.
ExitStatus writeRunSheet(const CliRequest &request, const protocol::SignalSummary &summary,
                         std::ostream &err, protocol::Language language);
