#pragma once

#include <streambuf>
#include <string>
#include <windows.h>

// Text for standard output or error on Windows. A console takes it in UTF-16 (WriteConsoleW), as
// UTF-8 bytes would show as mojibake in its code page; a file or a pipe takes the UTF-8 bytes as
// they are, with no CR added. Text is held until a flush, so each write is of whole characters.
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
    HANDLE m_handle;
    bool m_console;
    std::string m_pending;
};
