#pragma once

#include <string_view>

namespace protocol {

// Writes all of the bytes to a file descriptor, going on after interrupted and partial writes.
// Gives 0, or the errno of the write that failed.
int writeAll(int descriptor, std::string_view bytes);

} // namespace protocol
