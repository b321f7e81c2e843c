#include "platform/file_system.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <io.h>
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

} // namespace

std::FILE *openForReading(const std::filesystem::path &path)
{
    return ::_wfopen(path.c_str(), L"rb");
}

std::error_code refuseUnreplaceable(const std::filesystem::path &target)
{
    const DWORD attributes = GetFileAttributesW(target.c_str());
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
    file.descriptor =
        ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                 _S_IREAD | _S_IWRITE);
    if (file.descriptor < 0) {
        file.error = lastCError();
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
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ==
        0) {
        return {static_cast<int>(GetLastError()), std::system_category()};
    }
    return {};
}

void removeQuietly(const std::filesystem::path &path)
{
    ::_wunlink(path.c_str());
}

} // namespace protocol::platform
