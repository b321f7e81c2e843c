#include "cli/standard_output.h"
#include "protocol/system_reasons.h"

#include <algorithm>
#include <windows.h>

namespace {

constexpr std::size_t kMostBytesAtOnce = std::size_t{1} << 30;

} // namespace

// Straight to the handle: the C runtime's text mode would turn every LF into CR LF.
bool StandardOutput::write(std::string_view bytes)
{
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    while (!m_error && !bytes.empty()) {
        DWORD written = 0;
        const auto size = static_cast<DWORD>(std::min(bytes.size(), kMostBytesAtOnce));
        if (WriteFile(output, bytes.data(), size, &written, nullptr) == 0) {
            m_error = {static_cast<int>(GetLastError()), std::system_category()};
        }
        bytes.remove_prefix(written);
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
