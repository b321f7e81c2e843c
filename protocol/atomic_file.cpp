/*
 * Writes a file through a temporary that replaces the target at the end, or straight into a
 * device. The order is open(), write() as often as needed, optionally sync(), then commit(). The
 * descriptor, the temporary's name and the in-place flag say how far the work has come; every
 * failure goes through fail(), which keeps the first error and has discard() reset all three, so
 * that later steps find nothing to work on.
 */
#include "protocol/atomic_file.h"

#include "protocol/platform/file_system.h"
#include "protocol/platform/interruption.h"
#include "protocol/system_reasons.h"
#include "protocol/utf8_path.h"

#include <cstdint>
#include <string>
#include <utility>

namespace protocol {
namespace {

// A name beside the target that another writer is unlikely to pick: this object's address and a
// counter. The file is created exclusively, so a name that is taken only means another attempt.
std::filesystem::path temporaryName(const std::filesystem::path &target, const void *owner,
                                    unsigned attempt)
{
    // For the target a.csv the first attempt is named ".a.csv.", the address, then ".0.tmp".
    std::string suffix = ".";
    suffix += std::to_string(reinterpret_cast<std::uintptr_t>(owner));
    suffix += '.';
    suffix += std::to_string(attempt);
    suffix += ".tmp";
    std::filesystem::path name = ".";
    name += target.filename();
    name += suffix;
    return target.parent_path() / name;
}

} // namespace

AtomicFile::AtomicFile(const std::string &target)
    : m_target(pathFromUtf8(target))
{}

AtomicFile::~AtomicFile()
{
    discard();
}

bool AtomicFile::open()
{
    const platform::OpenFile device = platform::openDeviceInPlace(m_target);
    if (device.error) {
        return fail(device.error);
    }
    // No error and no descriptor means the target is no device, and the temporary is used.
    if (device.descriptor >= 0) {
        m_descriptor = device.descriptor;
        m_inPlace = true;
        return true;
    }
    if (const std::error_code refused = platform::refuseUnreplaceable(m_target)) {
        return fail(refused);
    }
    // Held from the temporary's creation until it is registered for removal.
    const platform::InterruptionsHeld held;
    constexpr unsigned kAttempts = 100;
    // Starting from file_exists lets the loop run a first time. Any other error ends it at once,
    // and after 100 taken names file_exists itself is reported.
    platform::OpenFile file{-1, std::make_error_code(std::errc::file_exists)};
    for (unsigned attempt = 0; attempt < kAttempts && file.error == std::errc::file_exists;
         ++attempt) {
        m_temporary = temporaryName(m_target, this, attempt);
        file = platform::createExclusively(m_temporary, m_target);
    }
    if (file.error) {
        // The name was not created by this object, so it is forgotten before fail() runs;
        // discard() would otherwise remove someone else's file.
        m_temporary.clear();
        return fail(file.error);
    }
    m_descriptor = file.descriptor;
    platform::removeOnInterruption(m_temporary);
    return true;
}

bool AtomicFile::write(std::string_view bytes)
{
    if (m_descriptor < 0) {
        return fail(std::make_error_code(std::errc::bad_file_descriptor));
    }
    const std::error_code problem = platform::writeAll(m_descriptor, bytes);
    return !problem || fail(problem);
}

bool AtomicFile::sync()
{
    if (m_descriptor < 0) {
        return fail(std::make_error_code(std::errc::bad_file_descriptor));
    }
    // Taken out of the member before closing, so that discard() after a failed close does not
    // close the same descriptor again.
    const int descriptor = std::exchange(m_descriptor, -1);
    const std::error_code problem =
        m_inPlace ? platform::closeFile(descriptor) : platform::syncAndClose(descriptor);
    return !problem || fail(problem);
}

bool AtomicFile::commit()
{
    if (m_descriptor >= 0 && !sync()) {
        return false;
    }
    // A device has nothing to rename. Clearing the flag makes a second commit() fail, as it does
    // for a renamed file.
    if (std::exchange(m_inPlace, false)) {
        return true;
    }
    if (m_temporary.empty()) {
        return fail(std::make_error_code(std::errc::bad_file_descriptor));
    }
    // Covers the rename and the end of the registration together, so that no interruption falls
    // between them. If the rename fails, the temporary stays registered until discard() removes
    // it.
    const platform::InterruptionsHeld held;
    const std::error_code problem = platform::replace(m_temporary, m_target);
    if (!problem) {
        platform::forgetOnInterruption(m_temporary);
        m_temporary.clear();
    }
    return !problem || fail(problem);
}

std::string AtomicFile::failure(Language language) const
{
    return m_error ? reasonText(m_error, language) : std::string();
}

bool AtomicFile::fail(const std::error_code &error)
{
    // Steps after a failure keep the first reason.
    if (!m_error) {
        m_error = error;
    }
    discard();
    return false;
}

void AtomicFile::discard()
{
    if (m_descriptor >= 0) {
        platform::closeQuietly(std::exchange(m_descriptor, -1));
    }
    m_inPlace = false;
    // Removed before it is forgotten: an interruption between the two still finds the name
    // registered.
    if (!m_temporary.empty()) {
        platform::removeQuietly(m_temporary);
        platform::forgetOnInterruption(m_temporary);
        m_temporary.clear();
    }
}

} // namespace protocol
