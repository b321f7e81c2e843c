#include "cli/console_output_windows.h"
#include "cli/run_command.h"
#include "protocol/platform/wide_text_windows.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

// Started with -municode: the arguments come as Windows has them, in UTF-16, and go on in UTF-8,
// so that a Chinese file name or 否 is read as typed whatever the ANSI code page.
int wmain(int argc, wchar_t *argv[])
{
    std::vector<std::string> arguments(static_cast<std::size_t>(argc));
    std::transform(argv, argv + argc, arguments.begin(), [](const wchar_t *argument) {
        return protocol::platform::utf8OfWide(argument);
    });
    std::vector<const char *> pointers(arguments.size());
    std::transform(arguments.begin(), arguments.end(), pointers.begin(),
                   [](const std::string &argument) { return argument.c_str(); });
    ConsoleOutput outBuffer(STD_OUTPUT_HANDLE);
    ConsoleOutput errBuffer(STD_ERROR_HANDLE);
    std::ostream out(&outBuffer);
    std::ostream err(&errBuffer);
    err << std::unitbuf;
    const ExitStatus status = runCommand(argc, pointers.data(), out, err);
    out.flush();
    return static_cast<int>(status);
}
