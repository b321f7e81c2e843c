/*
 * Chooses between a path as given and its absolute form behind a long-path prefix. The length is
 * judged on what Windows resolves, so a short relative path under a deep current directory can
 * take the prefix too.
 */
#include "protocol/platform/system_path_windows.h"

#include <windows.h>

namespace protocol::platform {
namespace {

constexpr std::wstring_view kPrefix = L"\\\\?\\";
constexpr std::wstring_view kUncPrefix = L"\\\\?\\UNC\\";
constexpr std::wstring_view kDevicePrefix = L"\\\\.\\";
constexpr std::wstring_view kUncStart = L"\\\\";

bool isPrefixed(std::wstring_view path)
{
    return path.starts_with(kPrefix) || path.starts_with(kDevicePrefix);
}

// The path as Windows itself makes it absolute; empty where it cannot.
std::wstring fullPath(const std::wstring &path)
{
    std::wstring full(MAX_PATH, L'\0');
    DWORD size =
        GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (size >= full.size()) {
        // Too small: the size asked for counts the terminating NUL.
        full.resize(size);
        size = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    }
    // On success the size leaves out the NUL and so is below the buffer's; a failure's 0, or a
    // size that is still too large, empties the result.
    full.resize(size < full.size() ? size : 0);
    return full;
}

} // namespace

std::wstring systemPath(const std::filesystem::path &path)
{
    const std::wstring &given = path.native();
    if (isPrefixed(given)) {
        return given;
    }
    const std::wstring full = fullPath(given);
    // An empty result from fullPath counts as short, so a path Windows cannot resolve goes out as
    // given.
    if (full.size() < MAX_PATH || isPrefixed(full)) {
        return given;
    }
    if (full.starts_with(kUncStart)) {
        return std::wstring(kUncPrefix) + full.substr(kUncStart.size());
    }
    return std::wstring(kPrefix) + full;
}

} // namespace protocol::platform
