#pragma once

#include "cli/cli_request.h"
#include "cli/exit_status.h"
#include "protocol/language.h"

#include <ostream>
#include <variant>

// Reads tessarin-cli's arguments. Gives the request, or the status to end with when the run ends
// here: after the usage was printed on `out` for --help, or a usage error reported on `err`,
// both in the language given.
std::variant<CliRequest, ExitStatus> readCommandLine(int argc, const char *const argv[],
                                                     std::ostream &out, std::ostream &err,
                                                     protocol::Language language);
