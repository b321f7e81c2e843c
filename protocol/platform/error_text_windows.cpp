/*
 * Words a failure by its error category: system codes count as Windows errors, generic ones as
 * errno values, and other categories get only their own message text.
 */
#include "protocol/platform/error_text.h"
#include "protocol/platform/wide_text_windows.h"
#include "protocol/system_reasons.h"

#include <windows.h>

namespace protocol::platform {

std::optional<Message> reasonOf(const std::error_code &error)
{
    if (error.category() == std::system_category()) {
        return windowsErrorReason(static_cast<std::uint32_t>(error.value()));
    }
    if (error.category() == std::generic_category()) {
        return errnoReason(error.value());
    }
    return std::nullopt;
}

std::string systemText(const std::error_code &error)
{
    if (error.category() != std::system_category()) {
        return error.message();
    }
    const auto code = static_cast<DWORD>(error.value());
    wchar_t *text = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address through this
    // argument, hence the cast.
    const DWORD size = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    if (size == 0) {
        return "Windows error " + std::to_string(code);
    }
    std::wstring_view words(text, size);
    // System messages usually end in "\r\n": the \n goes first, then the \r.
    while (!words.empty() && (words.back() == L'\n' || words.back() == L'\r')) {
        words.remove_suffix(1);
    }
    // Converted before LocalFree, as words only views the system's buffer.
    std::string reason = utf8OfWide(words);
    LocalFree(text);
    return reason;
}

} // namespace protocol::platform
