#include "protocol/platform/file_system.h"
#include "protocol/platform/system_path_windows.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>

namespace protocol::platform {
namespace {

std::error_code lastCError()
{
    return {errno, std::generic_category()};
}

// The C runtime writes at most an int's worth at a time.
constexpr std::size_t kMostBytesAtOnce = std::size_t{1} << 30;

bool isFolder(const std::filesystem::path &path)
{
    const DWORD attributes = GetFileAttributesW(systemPath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Windows says a path through a file is not found; POSIX, as the messages do, that the file is
// not a folder.
std::error_code missingOrNotAFolder(const std::filesystem::path &path)
{
    for (std::filesystem::path above = path.parent_path(); above.has_relative_path();
         above = above.parent_path()) {
        const DWORD attributes = GetFileAttributesW(systemPath(above).c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES) {
            return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0
                       ? std::make_error_code(std::errc::no_such_file_or_directory)
                       : std::make_error_code(std::errc::not_a_directory);
        }
    }
    return std::make_error_code(std::errc::no_such_file_or_directory);
}

// Another program has the file open without letting it be deleted, which a replacement is.
bool heldOpen(const std::filesystem::path &path)
{
    const HANDLE file = CreateFileW(systemPath(path).c_str(), DELETE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return false;
    }
    return GetLastError() == ERROR_SHARING_VIOLATION;
}

} // namespace

std::FILE *openForReading(const std::filesystem::path &path)
{
    // Windows refuses a folder as access denied; the message says what it is.
    if (isFolder(path)) {
        errno = EISDIR;
        return nullptr;
    }
    // Shared as _wfopen shares it: _wfopen_s would fail on a file another program has open to
    // write, and keep others from writing it meanwhile.
    return ::_wfsopen(systemPath(path).c_str(), L"rb", _SH_DENYNO);
}

std::error_code refuseUnreplaceable(const std::filesystem::path &target)
{
    const DWORD attributes = GetFileAttributesW(systemPath(target).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return {};
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return std::make_error_code(std::errc::permission_denied);
    }
    return {};
}

// A read-only file is refused before; Windows keeps no other permissions in a file to copy.
NewFile createExclusively(const std::filesystem::path &path, const std::filesystem::path &)
{
    NewFile file;
    const errno_t error = ::_wsopen_s(&file.descriptor, systemPath(path).c_str(),
                                      _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                                      _SH_DENYNO, _S_IREAD | _S_IWRITE);
    if (error != 0) {
        file.error = error == ENOENT ? missingOrNotAFolder(path)
                                     : std::error_code(error, std::generic_category());
    }
    return file;
}

std::error_code writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const auto size = static_cast<unsigned>(std::min(bytes.size(), kMostBytesAtOnce));
        const int written = ::_write(descriptor, bytes.data(), size);
        if (written < 0) {
            return lastCError();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code syncAndClose(int descriptor)
{
    if (::_commit(descriptor) != 0) {
        const std::error_code error = lastCError();
        closeQuietly(descriptor);
        return error;
    }
    return ::_close(descriptor) == 0 ? std::error_code() : lastCError();
}

void closeQuietly(int descriptor)
{
    ::_close(descriptor);
}

std::error_code replace(const std::filesystem::path &from, const std::filesystem::path &to)
{
    // Write-through: the call returns once the new name is on the disk.
    if (MoveFileExW(systemPath(from).c_str(), systemPath(to).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
        const DWORD error = GetLastError();
        const bool held = error == ERROR_ACCESS_DENIED && heldOpen(to);
        return {static_cast<int>(held ? ERROR_SHARING_VIOLATION : error), std::system_category()};
    }
    return {};
}

void removeQuietly(const std::filesystem::path &path)
{
    ::_wunlink(systemPath(path).c_str());
}

} // namespace protocol::platform
