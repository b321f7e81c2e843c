#pragma once

#include <filesystem>
#include <string_view>

// What becomes of files being written when the user or the system stops the program: SIGINT,
// SIGTERM and SIGHUP on POSIX systems, the console's Ctrl+C, Ctrl+Break, close, log-off and
// shut-down events on Windows. One implementation file for each.
namespace protocol::platform {

// From now on an interruption removes the temporaries still registered, writes `notice` (UTF-8)
// to standard error and ends the program as interrupted: by the signal itself, which a shell
// reports as 128 + its number (130 for Ctrl+C), or with the console's STATUS_CONTROL_C_EXIT. A
// signal ignored when the program started (nohup's hang-up) stays ignored. Called again, it only
// changes the notice.
void endCleanlyWhenInterrupted(std::string_view notice);

// A temporary to remove if the program is interrupted before it is committed or removed. The path
// must stay as it is, at the same address, until it is forgotten.
void removeOnInterruption(const std::filesystem::path &temporary);
void forgetOnInterruption(const std::filesystem::path &temporary);

// While one exists on a thread, an interruption waits for it to go: a file being replaced is
// either the old one or the new one when the program ends.
class InterruptionsHeld
{
public:
    InterruptionsHeld();
    ~InterruptionsHeld();
    InterruptionsHeld(const InterruptionsHeld &) = delete;
    InterruptionsHeld &operator=(const InterruptionsHeld &) = delete;
};

} // namespace protocol::platform
