#pragma once

#include "cli/exit_status.h"

#include <ostream>

// One run of tessarin-cli: reads the arguments, writes the rows as a table to standard output or
// to a file, or as the two OpenSees files, and reports any problem on `err`. `out` takes only the
// usage text and the Tcl command that reads the OpenSees files. Speaks the language the
// environment asks for.
ExitStatus runCommand(int argc, const char *const argv[], std::ostream &out, std::ostream &err);
