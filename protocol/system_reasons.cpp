/*
 * Turns the error numbers of file operations into catalogue messages through two tables, one for
 * the C library and one for Windows. Both lookups share one search and give nothing for a number
 * not listed. reasonText asks the platform layer for a message first, and falls back to the
 * system's text when there is none.
 */
#include "protocol/system_reasons.h"

#include "protocol/platform/error_text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace protocol {
namespace {

using enum Message;

// Keyed by std::errc rather than by bare numbers, because errno values differ between systems.
// Several errors may share one message, as permission_denied and operation_not_permitted do, but
// each error should be listed once.
constexpr std::array kErrnoReasons{
    std::pair{std::errc::no_such_file_or_directory, NoSuchFileOrFolder},
    std::pair{std::errc::permission_denied, AccessDenied},
    std::pair{std::errc::operation_not_permitted, AccessDenied},
    std::pair{std::errc::read_only_file_system, ReadOnlyDisk},
    std::pair{std::errc::no_space_on_device, DiskFull},
    std::pair{std::errc::file_too_large, FileTooLarge},
    std::pair{std::errc::is_a_directory, IsAFolder},
    std::pair{std::errc::not_a_directory, NotAFolder},
    std::pair{std::errc::file_exists, FileExists},
    std::pair{std::errc::device_or_resource_busy, FileBusy},
    std::pair{std::errc::text_file_busy, FileBusy},
    std::pair{std::errc::too_many_files_open, TooManyOpenFiles},
    std::pair{std::errc::too_many_files_open_in_system, TooManyOpenFiles},
    std::pair{std::errc::filename_too_long, NameTooLong},
    std::pair{std::errc::too_many_symbolic_link_levels, TooManyLinks},
    std::pair{std::errc::io_error, InputOutputError},
};

// The codes of winerror.h, which only Windows has; the values never change.
constexpr std::array kWindowsReasons{
    std::pair{2U, FileMissing},         // ERROR_FILE_NOT_FOUND
    std::pair{3U, FolderMissing},       // ERROR_PATH_NOT_FOUND
    std::pair{4U, TooManyOpenFiles},    // ERROR_TOO_MANY_OPEN_FILES
    std::pair{5U, AccessDenied},        // ERROR_ACCESS_DENIED
    std::pair{19U, ReadOnlyDisk},       // ERROR_WRITE_PROTECT
    std::pair{21U, DeviceNotReady},     // ERROR_NOT_READY
    std::pair{23U, InputOutputError},   // ERROR_CRC
    std::pair{32U, HeldOpen},           // ERROR_SHARING_VIOLATION
    std::pair{33U, HeldOpen},           // ERROR_LOCK_VIOLATION
    std::pair{39U, DiskFull},           // ERROR_HANDLE_DISK_FULL
    std::pair{53U, NetworkPathMissing}, // ERROR_BAD_NETPATH
    std::pair{80U, FileExists},         // ERROR_FILE_EXISTS
    std::pair{112U, DiskFull},          // ERROR_DISK_FULL
    std::pair{123U, NameNotValid},      // ERROR_INVALID_NAME
    std::pair{170U, FileBusy},          // ERROR_BUSY
    std::pair{183U, FileExists},        // ERROR_ALREADY_EXISTS
    std::pair{206U, NameTooLong},       // ERROR_FILENAME_EXCED_RANGE
    std::pair{267U, NotAFolder},        // ERROR_DIRECTORY
    std::pair{1117U, InputOutputError}, // ERROR_IO_DEVICE
    std::pair{1295U, QuotaExceeded},    // ERROR_DISK_QUOTA_EXCEEDED
};

// Gives the first entry whose code matches, so a second entry for the same code would never be
// reached. The tables need no sorting, and the code's type must be comparable with the table's
// keys.
template <typename Table, typename Code>
std::optional<Message> reasonIn(const Table &table, Code code)
{
    const auto found = std::find_if(table.begin(), table.end(),
                                    [code](const auto &entry) { return entry.first == code; });
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

} // namespace

std::optional<Message> errnoReason(int error)
{
    // The values of std::errc are the platform's own errno values, so the cast needs no
    // translation; a number without an enumerator simply matches nothing.
    return reasonIn(kErrnoReasons, static_cast<std::errc>(error));
}

std::optional<Message> windowsErrorReason(std::uint32_t code)
{
    // The table's keys are unsigned, like the code, so the comparison mixes no signs: 5 finds
    // AccessDenied, and 0, which is not listed, finds nothing.
    return reasonIn(kWindowsReasons, code);
}

std::string reasonText(const std::error_code &error, Language language)
{
    // Only a reason found here follows `language`; the fallback below is not given it.
    if (const auto reason = platform::reasonOf(error)) {
        return std::string(messageText(*reason, language));
    }
    return platform::systemText(error);
}

} // namespace protocol
