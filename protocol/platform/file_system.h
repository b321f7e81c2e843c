#pragma once

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

// The file operations that differ between POSIX systems and Windows, one implementation file for
// each. Files are opened for bytes as they are: no system translates line ends here.
namespace protocol::platform {

std::FILE *openForReading(const std::filesystem::path &path);

// A file open for writing, or why it could not be opened.
struct OpenFile {
    int descriptor = -1;
    std::error_code error;
};

// An existing target that is not a regular file once links are followed, a device or a pipe (a
// FIFO, NUL), open to be written in place: a new file in its place would do away with the device.
// A FIFO waits here for its reader. No descriptor and no error when the target is not one.
OpenFile openDeviceInPlace(const std::filesystem::path &target);

// Why an existing target may not be replaced: it is a folder, or a file the user may not write.
std::error_code refuseUnreplaceable(const std::filesystem::path &target);

// A file that did not exist, open for writing; it takes the permissions of `like` where that
// exists (and its owner, for root). On failure nothing is left at `path`, and errc::file_exists
// means another name may do.
OpenFile createExclusively(const std::filesystem::path &path, const std::filesystem::path &like);

// All of the bytes, going on after interrupted and partial writes.
std::error_code writeAll(int descriptor, std::string_view bytes);

// Flushes the file to the disk and closes it.
std::error_code syncAndClose(int descriptor);
// Closes the file unflushed: a device written in place has no disk to flush to.
std::error_code closeFile(int descriptor);
void closeQuietly(int descriptor);

// Puts `from` in the place of `to`, replacing any file there, so that the change survives a power
// cut once this returns. A replaced file keeps what the system keeps with a file (on Windows its
// attributes, ACL and creation time), and is never lost when this fails.
std::error_code replace(const std::filesystem::path &from, const std::filesystem::path &to);
void removeQuietly(const std::filesystem::path &path);

} // namespace protocol::platform
