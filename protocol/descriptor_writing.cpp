/*
 * Writes a whole buffer by repeating write() on what is left.
 */
#include "protocol/descriptor_writing.h"

#include <cerrno>
#include <unistd.h>

namespace protocol {

int writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            // A partial write leaves the rest for the next round: 4 of 10 bytes written leaves 6.
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

} // namespace protocol
