/*
 * Asks POSIX isatty whether the standard error descriptor is a terminal.
 */
#include "cli/error_terminal.h"

#include <unistd.h>

bool standardErrorIsTerminal()
{
    return ::isatty(STDERR_FILENO) == 1;
}
