#pragma once

#include <optional>
#include <string>
#include <sys/resource.h>
#include <vector>

// What a finished run of a program gave back.
struct ProcessResult {
    int exitStatus = -1; // -1 when it did not exit normally (killed by a signal)
    std::string out;
    std::string err;
    long peakKib = 0; // peak resident memory
};

struct ProcessLaunch {
    std::vector<std::string> arguments;  // the program first
    std::string standardOutputPath;      // when set, standard output goes to this file, not a pipe
    std::optional<rlim_t> fileSizeLimit; // bytes; writes past it fail with EFBIG
};

// Runs a program to its end, its standard output and error captured.
ProcessResult runProcess(const ProcessLaunch &launch);
