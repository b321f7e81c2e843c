#pragma once

#include "cli/cli_request.h"
#include "cli/exit_status.h"
#include "cli/option_rules.h"
#include "cli/typed_arguments.h"

#include <ostream>
#include <variant>

// The rows the arguments ask for: the single ladder when it is written as a table counted by
// point, so that the window's rows come out byte for byte; otherwise a plan, the linear ladder
// then taking whole cycles. Gives the status to end with instead once a problem with the values
// or the plan file is reported on `err`, in the language given.
std::variant<RequestedRows, ExitStatus> requestedRows(const TypedArguments &arguments,
                                                      const ChosenOrigin &chosen, bool countedTable,
                                                      std::ostream &err,
                                                      protocol::Language language);
