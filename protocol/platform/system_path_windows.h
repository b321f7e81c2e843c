#pragma once

#include <filesystem>
#include <string>

namespace protocol::platform {

// A path as Windows' wide functions are to be given it. One of MAX_PATH characters or more, once
// made absolute and canonical as Windows does (backslashes, no "." or ".." components), takes the
// \\?\ prefix (\\?\UNC\ for \\server\share\…), so that it works also where long paths are not
// enabled; a shorter path, one already prefixed and a device's are given as they are.
std::wstring systemPath(const std::filesystem::path &path);

} // namespace protocol::platform
