#pragma once

#include "exit_status.h"

#include <ostream>

// One run of tessarin-cli: reads the arguments, writes the protocol's table to standard output
// or to a file, and reports any problem on `err`. `out` takes only the usage text.
ExitStatus runCommand(int argc, const char *const argv[], std::ostream &out, std::ostream &err);
