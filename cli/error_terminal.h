#pragma once

// Whether standard error is a terminal a person may be watching, rather than a file or a pipe.
bool standardErrorIsTerminal();
