#pragma once

#include "cli/cli_request.h"
#include "cli/exit_status.h"
#include "protocol/language.h"

#include <ostream>

// The one place tessarin-cli meets Qt: writes the run sheet of the request's plan to its
// runSheetPath as a PDF, completely or not at all, reporting a refused plan or a failed write on
// `err`. A table run never comes here, so it makes no Qt object. A tessarin-cli built without Qt
// GUI writes none and ends with a usage error.
ExitStatus writeRunSheet(const CliRequest &request, std::ostream &err, protocol::Language language);
