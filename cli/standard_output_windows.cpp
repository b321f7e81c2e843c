#include "cli/console_writer_windows.h"
#include "cli/standard_output.h"
#include "protocol/system_reasons.h"

#include <windows.h>

bool StandardOutput::write(std::string_view bytes)
{
    // Standard output is one for the process, and so is what a console still waits for: the rest
    // of a character that the last piece cut off.
    static ConsoleWriter output(STD_OUTPUT_HANDLE);
    if (!m_error) {
        if (const DWORD error = output.write(bytes)) {
            m_error = {static_cast<int>(error), std::system_category()};
        }
    }
    return !m_error;
}

bool StandardOutput::readerClosed() const
{
    // A pipe whose reader has gone: broken, being closed, or no longer connected (as Wine reports
    // a closed POSIX pipe).
    return m_error.category() == std::system_category() &&
           (m_error.value() == ERROR_BROKEN_PIPE || m_error.value() == ERROR_NO_DATA ||
            m_error.value() == ERROR_PIPE_NOT_CONNECTED);
}

std::string StandardOutput::failure(protocol::Language language) const
{
    return protocol::reasonText(m_error, language);
}
