/*
 * Gathers a stream's text in m_pending and passes it to ConsoleWriter in one piece at a flush or
 * on destruction.
 */
#include "cli/console_output_windows.h"

ConsoleOutput::ConsoleOutput(DWORD standardHandle)
    : m_writer(standardHandle)
{}

ConsoleOutput::~ConsoleOutput()
{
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
    const DWORD error = m_writer.write(m_pending);
    // Cleared after a failed write too, so a later flush does not repeat it.
    m_pending.clear();
    return error == ERROR_SUCCESS ? 0 : -1;
}
