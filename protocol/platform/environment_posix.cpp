/*
 * Copies getenv's result into a string; unset and empty variables both read as empty.
 */
#include "protocol/platform/environment.h"

#include <cstdlib>

namespace protocol::platform {

std::string environmentVariable(const char *name)
{
    const char *value = std::getenv(name);
    return value != nullptr ? value : "";
}

} // namespace protocol::platform
