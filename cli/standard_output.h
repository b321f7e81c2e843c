#pragma once

#include "protocol/language.h"

#include <string>
#include <string_view>
#include <system_error>

// Standard output written unbuffered, so that a failure shows at the write that meets it: byte for
// byte to a file or a pipe, and on Windows to a console as its UTF-16 text. One implementation
// file for each system.
class StandardOutput
{
public:
    bool write(std::string_view bytes);

    // The reader closed the pipe (head has what it wanted): no failure of ours.
    bool readerClosed() const;
    // The reason for the write that failed, in the language.
    std::string failure(protocol::Language language) const;

private:
    std::error_code m_error;
};
