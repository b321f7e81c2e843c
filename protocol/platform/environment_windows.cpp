#include "protocol/platform/environment.h"
#include "protocol/platform/wide_text_windows.h"

#include <windows.h>

namespace protocol::platform {

// The system's own environment in UTF-16: the C runtime's getenv is deprecated by MSVC and reads
// its copy in the ANSI code page.
std::string environmentVariable(const char *name)
{
    const std::wstring wideName = wideOf(name);
    std::wstring value;
    // A size with room for the terminating null when the buffer is short, else the length copied;
    // 0 for a variable that is not set. The variable may grow between the calls.
    DWORD size = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
    while (size > value.size()) {
        value.resize(size);
        size = GetEnvironmentVariableW(wideName.c_str(), value.data(),
                                       static_cast<DWORD>(value.size()));
    }
    value.resize(size);
    return utf8OfWide(value);
}

} // namespace protocol::platform
