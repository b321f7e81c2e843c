/*
 * Collects text in memory and sends it to a Windows standard handle when flushed or destroyed. The
 * constructor asks once whether the handle is a console, and sync follows that answer: UTF-16 for
 * a console, the bytes unchanged for anything else. Writing to the stream just adds to the pending
 * text.
 */
#include "cli/console_output_windows.h"

#include "protocol/platform/wide_text_windows.h"

#include <algorithm>

namespace {

constexpr DWORD kMostAtOnce = DWORD{1} << 20;

bool isConsole(HANDLE handle)
{
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

} // namespace

ConsoleOutput::ConsoleOutput(DWORD standardHandle)
    : m_handle(GetStdHandle(standardHandle))
    , m_console(isConsole(m_handle))
{}

ConsoleOutput::~ConsoleOutput()
{
    // The result is dropped, so a caller that must know of a failed write has to flush before
    // this.
    ConsoleOutput::sync();
}

ConsoleOutput::int_type ConsoleOutput::overflow(int_type c)
{
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        m_pending += traits_type::to_char_type(c);
    }
    return traits_type::not_eof(c);
}

std::streamsize ConsoleOutput::xsputn(const char *text, std::streamsize size)
{
    m_pending.append(text, static_cast<std::size_t>(size));
    return size;
}

int ConsoleOutput::sync()
{
    bool written = true;
    if (m_console) {
        const std::wstring wide = protocol::platform::wideOf(m_pending);
        for (std::size_t at = 0; written && at < wide.size();) {
            DWORD done = 0;
            const auto size =
                static_cast<DWORD>(std::min<std::size_t>(wide.size() - at, kMostAtOnce));
            written = WriteConsoleW(m_handle, wide.data() + at, size, &done, nullptr) != 0;
            // A call may take less than it was offered, so the next one starts after what was
            // taken.
            at += done;
        }
    } else {
        for (std::size_t at = 0; written && at < m_pending.size();) {
            DWORD done = 0;
            const auto size =
                static_cast<DWORD>(std::min<std::size_t>(m_pending.size() - at, kMostAtOnce));
            written = WriteFile(m_handle, m_pending.data() + at, size, &done, nullptr) != 0;
            at += done;
        }
    }
    // Emptied after a failure too, so the lost text is not sent again by the next flush.
    m_pending.clear();
    return written ? 0 : -1;
}
