#include "protocol/platform/interruption.h"

#include <array>
#include <atomic>
#include <csignal>
#include <pthread.h>
#include <string>
#include <unistd.h>

namespace protocol::platform {
namespace {

constexpr std::array kInterruptions{SIGINT, SIGTERM, SIGHUP};

// Read by the signal handler, which may run between any two steps of the program: each slot is
// set and cleared in one lock-free step. More temporaries at once than slots go unregistered.
std::array<std::atomic<const char *>, 16> g_temporaries{};

// Written only while no handler is installed or the notice is marked unset.
std::string g_notice;
std::atomic<bool> g_noticeSet{false};

thread_local int t_heldDepth = 0;
thread_local sigset_t t_maskBeforeHold;

sigset_t interruptionSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int interruption : kInterruptions) {
        sigaddset(&set, interruption);
    }
    return set;
}

void writeToStandardError(const char *bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(STDERR_FILENO, bytes, size);
        if (written <= 0) {
            return;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
}

// Only calls that are safe in a signal handler: unlink, write, signal and raise.
void endInterrupted(int interruption)
{
    for (const auto &slot : g_temporaries) {
        if (const char *path = slot.load()) {
            ::unlink(path);
        }
    }
    if (g_noticeSet.load()) {
        writeToStandardError(g_notice.data(), g_notice.size());
    }
    // Ended by the signal itself, so that a shell knows the run was interrupted and stops a
    // loop around it. Blocked while the handler runs, it ends the program as the handler returns.
    std::signal(interruption, SIG_DFL);
    std::raise(interruption);
}

} // namespace

void endCleanlyWhenInterrupted(std::string_view notice)
{
    g_noticeSet = false;
    g_notice = notice;
    g_noticeSet = true;
    struct sigaction handling {
    };
    handling.sa_handler = endInterrupted;
    handling.sa_mask = interruptionSet();
    for (const int interruption : kInterruptions) {
        struct sigaction before {
        };
        if (::sigaction(interruption, nullptr, &before) == 0 && before.sa_handler != SIG_IGN) {
            ::sigaction(interruption, &handling, nullptr);
        }
    }
}

void removeOnInterruption(const std::filesystem::path &temporary)
{
    for (auto &slot : g_temporaries) {
        const char *empty = nullptr;
        if (slot.compare_exchange_strong(empty, temporary.c_str())) {
            return;
        }
    }
}

void forgetOnInterruption(const std::filesystem::path &temporary)
{
    for (auto &slot : g_temporaries) {
        const char *registered = temporary.c_str();
        if (slot.compare_exchange_strong(registered, nullptr)) {
            return;
        }
    }
}

InterruptionsHeld::InterruptionsHeld()
{
    if (t_heldDepth++ == 0) {
        const sigset_t held = interruptionSet();
        ::pthread_sigmask(SIG_BLOCK, &held, &t_maskBeforeHold);
    }
}

InterruptionsHeld::~InterruptionsHeld()
{
    if (--t_heldDepth == 0) {
        ::pthread_sigmask(SIG_SETMASK, &t_maskBeforeHold, nullptr);
    }
}

} // namespace protocol::platform
