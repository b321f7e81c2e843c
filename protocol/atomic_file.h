#pragma once

#include "protocol/language.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace protocol {

// A file written completely or not at all. The bytes go to a temporary file in the target's
// folder, which replaces the target only once all of them are on disk; after any failure, or when
// the program is interrupted (platform/interruption.h), the temporary is removed and an existing
// target is left as it was. A device or a pipe as the target (a FIFO, NUL) is written in place
// instead. A step that fails keeps the system's error for failure(), and every later step fails
// too.
class AtomicFile
{
public:
    explicit AtomicFile(const std::string &target); // UTF-8
    ~AtomicFile();                                  // an uncommitted temporary is removed
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    // Creates the temporary, or opens the device. Fails when the target is a folder or an existing
    // file that may not be written, or the folder does not exist or may not be written.
    bool open();
    bool write(std::string_view bytes);
    // Flushes the temporary to disk and closes it, leaving commit() only the rename: files that
    // must change together are all synced before the first is committed.
    bool sync();
    // Syncs the temporary unless that is done, and renames it over the target; an interruption
    // waits for the rename.
    bool commit();

    // The error of the failed step, none while nothing has failed.
    const std::error_code &error() const { return m_error; }
    // Why the step failed, in the language.
    std::string failure(Language language = Language::Chinese) const;

private:
    bool fail(const std::error_code &error);
    void discard();

    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    int m_descriptor = -1;
    bool m_inPlace = false; // the target is the device m_descriptor writes to
    std::error_code m_error;
};

} // namespace protocol
