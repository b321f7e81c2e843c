#include "protocol/platform/interruption.h"
#include "protocol/platform/system_path_windows.h"
#include "protocol/platform/wide_text_windows.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>
#include <windows.h>

namespace protocol::platform {
namespace {

// The console calls the handler on a thread of its own while the program goes on: the lock keeps
// it from removing a temporary that is being committed.
std::recursive_mutex g_lock;
std::vector<std::wstring> g_temporaries;
std::string g_notice;
std::wstring g_wideNotice;

void writeNotice()
{
    const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(err, &mode) != 0) {
        WriteConsoleW(err, g_wideNotice.data(), static_cast<DWORD>(g_wideNotice.size()), &written,
                      nullptr);
    } else {
        WriteFile(err, g_notice.data(), static_cast<DWORD>(g_notice.size()), &written, nullptr);
    }
}

BOOL WINAPI endInterrupted(DWORD)
{
    // Kept until the end: a commit under way finishes first, and none starts after.
    g_lock.lock();
    // The temporaries are open for writing with deletion shared: each goes when it is closed.
    for (const std::wstring &temporary : g_temporaries) {
        DeleteFileW(temporary.c_str());
    }
    writeNotice();
    // The status the console's own handler ends with, but at once, so that no exit code of the
    // program runs beside the thread stopped mid-write.
    TerminateProcess(GetCurrentProcess(), STATUS_CONTROL_C_EXIT);
    return TRUE;
}

} // namespace

void endCleanlyWhenInterrupted(std::string_view notice)
{
    const std::scoped_lock lock(g_lock);
    g_notice = notice;
    g_wideNotice = wideOf(notice);
    static bool handled = false;
    if (!handled) {
        handled = SetConsoleCtrlHandler(endInterrupted, TRUE) != 0;
    }
}

void removeOnInterruption(const std::filesystem::path &temporary)
{
    const std::scoped_lock lock(g_lock);
    g_temporaries.push_back(systemPath(temporary));
}

void forgetOnInterruption(const std::filesystem::path &temporary)
{
    const std::scoped_lock lock(g_lock);
    const auto found = std::find(g_temporaries.begin(), g_temporaries.end(), systemPath(temporary));
    if (found != g_temporaries.end()) {
        g_temporaries.erase(found);
    }
}

InterruptionsHeld::InterruptionsHeld()
{
    g_lock.lock();
}

InterruptionsHeld::~InterruptionsHeld()
{
    g_lock.unlock();
}

} // namespace protocol::platform
