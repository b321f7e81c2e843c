#pragma once

#include <functional>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <utility>
#include <vector>

// Variables set for a program, by name and value.
using Environment = std::vector<std::pair<std::string, std::string>>;

// What a finished run of a program gave back.
struct ProcessResult {
    int exitStatus = -1; // -1 when it did not exit normally (killed by a signal)
    int endedBy = 0;     // the signal that ended it, which a shell reports as 128 + its number
    std::string out;
    std::string err;
    long peakKib = 0; // peak resident memory
};

struct ProcessLaunch {
    std::vector<std::string> arguments;  // the program first
    std::string standardOutputPath;      // when set, standard output goes to this file, not a pipe
    std::optional<rlim_t> fileSizeLimit; // bytes; writes past it fail with EFBIG
    Environment environment;             // set over programEnvironment's
    std::vector<int> ignoredSignals;     // ignored from the start, as nohup ignores SIGHUP
    // Run once the program has started, before its outputs are read: it must not wait for them.
    std::function<void(pid_t)> meanwhile;
};

// The environment a program under test runs in, as NAME=value: this process's without the
// variables that choose the language of messages (so a developer's English locale changes no
// expectation), then `extra`.
std::vector<std::string> programEnvironment(const Environment &extra);

// The pointers execve takes for these strings, ending in a null one.
std::vector<char *> pointersTo(std::vector<std::string> &strings);

// Runs a program to its end, its standard output and error captured.
ProcessResult runProcess(const ProcessLaunch &launch);
