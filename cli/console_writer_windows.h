#pragma once

#include <string>
#include <string_view>
#include <windows.h>

// UTF-8 text to a standard handle on Windows. A console takes it in UTF-16 (WriteConsoleW), as it
// would show UTF-8 bytes as mojibake in its code page; a file or a pipe takes the bytes as they
// are, with no CR added. A character that one write cuts off is held until the next completes it.
class ConsoleWriter
{
public:
    explicit ConsoleWriter(DWORD standardHandle);

    // ERROR_SUCCESS once all of the text is written, else the system's error.
    DWORD write(std::string_view utf8);

private:
    DWORD writeToConsole(const std::wstring &wide);
    DWORD writeBytes(std::string_view bytes);

    HANDLE m_handle;
    bool m_console;
    std::string m_cutOff;
};
