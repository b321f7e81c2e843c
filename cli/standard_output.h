#pragma once

#include <string_view>

// Standard output written through its descriptor, unbuffered, so that a failure shows at the write
// that meets it.
class StandardOutput
{
public:
    bool write(std::string_view bytes);

    // The errno of the write that failed, 0 while none has.
    int error() const { return m_error; }

private:
    int m_error = 0;
};
