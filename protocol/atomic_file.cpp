#include "protocol/atomic_file.h"

#include "protocol/descriptor_writing.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace protocol {
namespace {

// A name beside the target that no other writer picks: the process id and a counter, retried
// while such a file exists.
std::string temporaryName(const std::string &target, unsigned attempt)
{
    const std::filesystem::path path(target);
    std::string name = ".";
    name += path.filename().string();
    name += '.';
    name += std::to_string(getpid());
    name += '.';
    name += std::to_string(attempt);
    name += ".tmp";
    return (path.parent_path() / name).string();
}

} // namespace

AtomicFile::AtomicFile(std::string target)
    : m_target(std::move(target))
{}

AtomicFile::~AtomicFile()
{
    discard();
}

bool AtomicFile::open()
{
    struct stat existing {
    };
    const bool exists = ::stat(m_target.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) {
        return fail(EISDIR);
    }
    // Renaming would replace a file the user may not write; refuse it as writing in place would.
    if (exists && ::access(m_target.c_str(), W_OK) != 0) {
        return fail(errno);
    }
    constexpr unsigned kAttempts = 100;
    for (unsigned attempt = 0; attempt < kAttempts && m_descriptor < 0; ++attempt) {
        m_temporary = temporaryName(m_target, attempt);
        m_descriptor = ::open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_descriptor < 0 && errno != EEXIST) {
            break;
        }
    }
    if (m_descriptor < 0) {
        const int error = errno;
        m_temporary.clear();
        return fail(error);
    }
    // The replacement keeps the permissions of the file it replaces.
    if (exists && ::fchmod(m_descriptor, existing.st_mode & 07777) != 0) {
        return fail(errno);
    }
    return true;
}

bool AtomicFile::write(std::string_view bytes)
{
    if (m_descriptor < 0) {
        return fail(EBADF);
    }
    const int error = writeAll(m_descriptor, bytes);
    return error == 0 || fail(error);
}

bool AtomicFile::sync()
{
    if (m_descriptor < 0) {
        return fail(EBADF);
    }
    if (::fsync(m_descriptor) != 0) {
        return fail(errno);
    }
    if (::close(std::exchange(m_descriptor, -1)) != 0) {
        return fail(errno);
    }
    return true;
}

bool AtomicFile::commit()
{
    if (m_descriptor >= 0 && !sync()) {
        return false;
    }
    if (m_temporary.empty()) {
        return fail(EBADF);
    }
    if (std::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        return fail(errno);
    }
    m_temporary.clear();
    return true;
}

bool AtomicFile::fail(int error)
{
    // Steps after a failure keep the first reason.
    if (m_failure.empty()) {
        m_failure = std::strerror(error);
    }
    discard();
    return false;
}

void AtomicFile::discard()
{
    if (m_descriptor >= 0) {
        ::close(std::exchange(m_descriptor, -1));
    }
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}

} // namespace protocol
