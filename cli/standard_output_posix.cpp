/*
 * Writes to the process's standard output descriptor and keeps the first error, after which
 * further writes do nothing and the reason reported stays that first one.
 */
#include "cli/standard_output.h"
#include "protocol/platform/file_system.h"
#include "protocol/system_reasons.h"

#include <cerrno>
#include <unistd.h>

bool StandardOutput::write(std::string_view bytes)
{
    if (!m_error) {
        m_error = protocol::platform::writeAll(STDOUT_FILENO, bytes);
    }
    return !m_error;
}

bool StandardOutput::readerClosed() const
{
    return m_error == std::errc::broken_pipe;
}

std::string StandardOutput::failure(protocol::Language language) const
{
    return protocol::reasonText(m_error, language);
}
