#pragma once

#include "cli/cli_request.h"
#include "cli/exit_status.h"
#include "protocol/language.h"

#include <ostream>

// The report figure and the run sheet of a request, each drawn by the report module that
// tessarin-cli loads only for them, so that a table run loads no Qt and makes no Qt object. Each
// file is written completely or not at all; a refused protocol, a module that cannot be loaded
// or a failed write is reported on `err`.

// Writes the request's figure to its path; its rows are refused as the table's would be.
ExitStatus writeFigure(const CliRequest &request, std::ostream &err, protocol::Language language);

// Writes the run sheet of the request's plan to its runSheetPath as a PDF.
ExitStatus writeRunSheet(const CliRequest &request, std::ostream &err, protocol::Language language);
