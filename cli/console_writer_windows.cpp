#include "cli/console_writer_windows.h"

#include "protocol/platform/wide_text_windows.h"
#include "protocol/text_encoding.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

// WriteFile takes at most a DWORD's worth at a time; a console before Windows 8 refused writes of
// more than some 64 KiB.
constexpr std::size_t kMostBytesAtOnce = std::size_t{1} << 30;
constexpr std::size_t kMostCharactersAtOnce = std::size_t{1} << 14;

bool isConsole(HANDLE handle)
{
    // A console answers for its mode; a file or a pipe does not.
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

bool isHighSurrogate(wchar_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

} // namespace

ConsoleWriter::ConsoleWriter(DWORD standardHandle)
    : m_handle(GetStdHandle(standardHandle))
    , m_console(isConsole(m_handle))
{}

DWORD ConsoleWriter::write(std::string_view utf8)
{
    if (!m_console) {
        return writeBytes(utf8);
    }
    std::string text = std::exchange(m_cutOff, {});
    text += utf8;
    const std::size_t whole = protocol::wholeUtf8Length(text);
    m_cutOff = text.substr(whole);
    text.resize(whole);
    return writeToConsole(protocol::platform::wideOf(text));
}

DWORD ConsoleWriter::writeToConsole(const std::wstring &wide)
{
    for (std::size_t at = 0; at < wide.size();) {
        std::size_t size = std::min(wide.size() - at, kMostCharactersAtOnce);
        // Both halves of a character beyond the first 65,536 go in one write.
        if (at + size < wide.size() && isHighSurrogate(wide[at + size - 1])) {
            --size;
        }
        DWORD done = 0;
        if (WriteConsoleW(m_handle, wide.data() + at, static_cast<DWORD>(size), &done, nullptr) ==
            0) {
            return GetLastError();
        }
        at += done;
    }
    return ERROR_SUCCESS;
}

DWORD ConsoleWriter::writeBytes(std::string_view bytes)
{
    while (!bytes.empty()) {
        DWORD done = 0;
        const auto size = static_cast<DWORD>(std::min(bytes.size(), kMostBytesAtOnce));
        if (WriteFile(m_handle, bytes.data(), size, &done, nullptr) == 0) {
            return GetLastError();
        }
        bytes.remove_prefix(done);
    }
    return ERROR_SUCCESS;
}
