#include "console_output_windows.h"
#include "platform/wide_text_windows.h"
#include "run_command.h"

#include <ostream>
#include <string>
#include <vector>

// Started with -municode: the arguments come as Windows has them, in UTF-16, and go on in UTF-8,
// so that a Chinese file name or 否 is read as typed whatever the ANSI code page.
int wmain(int argc, wchar_t *argv[])
{
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.push_back(protocol::platform::utf8OfWide(argv[i]));
    }
    std::vector<const char *> pointers;
    for (const std::string &argument : arguments) {
        pointers.push_back(argument.c_str());
    }
    ConsoleOutput outBuffer(STD_OUTPUT_HANDLE);
    ConsoleOutput errBuffer(STD_ERROR_HANDLE);
    std::ostream out(&outBuffer);
    std::ostream err(&errBuffer);
    err << std::unitbuf;
    const ExitStatus status = runCommand(argc, pointers.data(), out, err);
    out.flush();
    return static_cast<int>(status);
}
