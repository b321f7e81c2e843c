#pragma once

#include "cli/console_writer_windows.h"

#include <streambuf>
#include <string>
#include <windows.h>

// A stream's text for standard output or error on Windows, held until a flush and then written
// as a console or a file takes it (ConsoleWriter).
class ConsoleOutput : public std::streambuf
{
public:
    explicit ConsoleOutput(DWORD standardHandle);
    ~ConsoleOutput() override;
    ConsoleOutput(const ConsoleOutput &) = delete;
    ConsoleOutput &operator=(const ConsoleOutput &) = delete;

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char *text, std::streamsize size) override;
    int sync() override;

private:
    ConsoleWriter m_writer;
    std::string m_pending;
};
