/*
 * Passes bytes to standard output, giving up once a write has failed.
 */
#include "cli/standard_output.h"

#include "protocol/descriptor_writing.h"

#include <unistd.h>

bool StandardOutput::write(std::string_view bytes)
{
    if (m_error == 0) {
        m_error = protocol::writeAll(STDOUT_FILENO, bytes);
    }
    return m_error == 0;
}
