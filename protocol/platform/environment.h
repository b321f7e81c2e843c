#pragma once

#include <string>

namespace protocol::platform {

// The value of the environment variable NAME in UTF-8, empty when it is not set.
std::string environmentVariable(const char *name);

} // namespace protocol::platform
