#include "protocol/platform/file_system.h"
#include "protocol/platform/system_path_windows.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <io.h>
#include <share.h>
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

std::error_code systemError(DWORD error)
{
    return {static_cast<int>(error), std::system_category()};
}

DWORD succeeded(BOOL done)
{
    return done != 0 ? ERROR_SUCCESS : GetLastError();
}

// A CRT descriptor that owns the handle, as the rest of the file operations take; only _O_TEXT
// would make it translate line ends.
OpenFile descriptorOf(HANDLE file)
{
    const int descriptor = ::_open_osfhandle(reinterpret_cast<std::intptr_t>(file), 0);
    if (descriptor < 0) {
        const std::error_code error = lastCError();
        CloseHandle(file);
        return {-1, error};
    }
    return {descriptor, {}};
}

bool transient(DWORD error)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
           error == ERROR_ACCESS_DENIED || error == ERROR_UNABLE_TO_REMOVE_REPLACED;
}

// Antivirus programs, indexers and sync tools open a new file for a moment as it appears, which
// makes renaming it, or the file it replaces, fail; a few tries over most of a second outlast them.
template <typename Step> DWORD retried(Step step)
{
    DWORD error = step();
    for (DWORD pause = 25; pause <= 400 && transient(error); pause *= 2) {
        Sleep(pause);
        error = step();
    }
    return error;
}

DWORD moved(const std::filesystem::path &from, const std::filesystem::path &to)
{
    // Write-through: the call returns once the new name is on the disk.
    return succeeded(MoveFileExW(systemPath(from).c_str(), systemPath(to).c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
}

// ReplaceFileW keeps the replaced file's attributes, ACL and creation time. Given a backup name it
// fails with both files under their own names, or (_2) with the replaced one under the backup's,
// but never loses it. A plain rename then still puts the new file in place; only if that fails too
// does the replaced file go back.
DWORD replacedExisting(const std::filesystem::path &from, const std::filesystem::path &to,
                       const std::filesystem::path &backup)
{
    if (ReplaceFileW(systemPath(to).c_str(), systemPath(from).c_str(), systemPath(backup).c_str(),
                     REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr,
                     nullptr) != 0) {
        return ERROR_SUCCESS;
    }
    const DWORD error = GetLastError();
    if (error != ERROR_UNABLE_TO_MOVE_REPLACEMENT && error != ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
        return error;
    }
    const DWORD fallback = moved(from, to);
    if (fallback != ERROR_SUCCESS && error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
        MoveFileExW(systemPath(backup).c_str(), systemPath(to).c_str(), MOVEFILE_WRITE_THROUGH);
    }
    return fallback;
}

// ReplaceFileW has no write-through: flushing the file afterwards writes the file system's changes
// to it, its new name among them, to the disk.
DWORD flushed(const std::filesystem::path &path)
{
    const HANDLE file = CreateFileW(systemPath(path).c_str(), GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return GetLastError();
    }
    const DWORD error = succeeded(FlushFileBuffers(file));
    CloseHandle(file);
    return error;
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

OpenFile openDeviceInPlace(const std::filesystem::path &target)
{
    // Opening a file only to look at its type changes nothing in it; a folder does not open so.
    // A device or a pipe stays open, as opening a pipe takes one of its instances.
    const HANDLE file =
        CreateFileW(systemPath(target).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return {};
    }
    if (GetFileType(file) == FILE_TYPE_DISK) {
        CloseHandle(file);
        return {};
    }
    return descriptorOf(file);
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
// Deletion is shared so that an interrupted run's handler can remove the temporary while this
// program still writes it.
OpenFile createExclusively(const std::filesystem::path &path, const std::filesystem::path &)
{
    const HANDLE file =
        CreateFileW(systemPath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                    nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        return descriptorOf(file);
    }
    switch (const DWORD error = GetLastError()) {
    case ERROR_FILE_EXISTS:
        return {-1, std::make_error_code(std::errc::file_exists)};
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return {-1, missingOrNotAFolder(path)};
    default:
        return {-1, systemError(error)};
    }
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
    return closeFile(descriptor);
}

std::error_code closeFile(int descriptor)
{
    return ::_close(descriptor) == 0 ? std::error_code() : lastCError();
}

void closeQuietly(int descriptor)
{
    ::_close(descriptor);
}

std::error_code replace(const std::filesystem::path &from, const std::filesystem::path &to)
{
    std::filesystem::path backup = from;
    backup += ".old";
    const bool existing = GetFileAttributesW(systemPath(to).c_str()) != INVALID_FILE_ATTRIBUTES;
    DWORD error =
        retried([&] { return existing ? replacedExisting(from, to, backup) : moved(from, to); });
    if (error == ERROR_SUCCESS && existing) {
        error = retried([&] { return flushed(to); });
        // The replaced file, kept under the backup's name until the new one is in place.
        retried([&] { return succeeded(DeleteFileW(systemPath(backup).c_str())); });
    }
    if (error != ERROR_SUCCESS) {
        const bool held =
            (error == ERROR_ACCESS_DENIED || error == ERROR_UNABLE_TO_REMOVE_REPLACED) &&
            heldOpen(to);
        return systemError(held ? ERROR_SHARING_VIOLATION : error);
    }
    return {};
}

void removeQuietly(const std::filesystem::path &path)
{
    ::_wunlink(systemPath(path).c_str());
}

} // namespace protocol::platform
