#include "protocol/platform/file_system.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace protocol::platform {
namespace {

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

} // namespace

// On a null result errno holds the reason.
std::FILE *openForReading(const std::filesystem::path &path)
{
    return std::fopen(path.c_str(), "rb");
}

OpenFile openDeviceInPlace(const std::filesystem::path &target)
{
    struct stat existing {
    };
    if (::stat(target.c_str(), &existing) != 0 || S_ISREG(existing.st_mode) ||
        S_ISDIR(existing.st_mode)) {
        return {};
    }
    // A terminal named as the output is written to, never made the program's own.
    OpenFile device;
    device.descriptor = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (device.descriptor < 0) {
        device.error = lastError();
    }
    return device;
}

std::error_code refuseUnreplaceable(const std::filesystem::path &target)
{
    struct stat existing {
    };
    // A target that stat cannot reach is not refused here.
    if (::stat(target.c_str(), &existing) != 0) {
        return {};
    }
    if (S_ISDIR(existing.st_mode)) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    // Renaming would replace a file the user may not write; refuse it as writing in place would.
    return ::access(target.c_str(), W_OK) == 0 ? std::error_code() : lastError();
}

OpenFile createExclusively(const std::filesystem::path &path, const std::filesystem::path &like)
{
    OpenFile file;
    file.descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file.descriptor < 0) {
        file.error = lastError();
        return file;
    }
    // The replacement keeps the permissions of the file it replaces, and when root writes it, the
    // owner and group, which only root may give away; the owner first, as changing it clears the
    // set-user-ID bit.
    struct stat existing {
    };
    if (::stat(like.c_str(), &existing) == 0 &&
        ((::geteuid() == 0 && ::fchown(file.descriptor, existing.st_uid, existing.st_gid) != 0) ||
         ::fchmod(file.descriptor, existing.st_mode & 07777) != 0)) {
        file.error = lastError();
        closeQuietly(file.descriptor);
        removeQuietly(path);
        file.descriptor = -1;
    }
    return file;
}

std::error_code writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            // If 4 of 10 bytes were written, the loop goes on with the other 6.
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return lastError();
        }
    }
    return {};
}

std::error_code syncAndClose(int descriptor)
{
    if (::fsync(descriptor) != 0) {
        const std::error_code error = lastError();
        closeQuietly(descriptor);
        return error;
    }
    return closeFile(descriptor);
}

std::error_code closeFile(int descriptor)
{
    return ::close(descriptor) == 0 ? std::error_code() : lastError();
}

void closeQuietly(int descriptor)
{
    ::close(descriptor);
}

std::error_code replace(const std::filesystem::path &from, const std::filesystem::path &to)
{
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        return lastError();
    }
    // The rename is an entry of the folder: until the folder is synced, a power cut may lose it.
    const std::filesystem::path folder = to.has_parent_path() ? to.parent_path() : ".";
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        // The rename has already happened here, so an error no longer means that the old file is
        // in place.
        return lastError();
    }
    return syncAndClose(descriptor);
}

void removeQuietly(const std::filesystem::path &path)
{
    ::unlink(path.c_str());
}

} // namespace protocol::platform
