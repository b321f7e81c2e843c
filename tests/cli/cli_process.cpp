/*
 * Runs a program in a child process and returns its output, its exit status or ending signal, and
 * its peak memory. runProcess opens the pipes, builds the argument and environment arrays, forks,
 * and in the child redirects the streams and calls execve. The parent closes its write ends, runs
 * the optional callback, drains the pipes and only then reaps the child. That order matters: a
 * pipe reaches its end only when no write end is open, and a child blocked on a full pipe would
 * never exit.
 */
#include "cli_process.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Reads both pipes together, so neither can fill up while the other is waited on.
void drain(int outPipe, int errPipe, ProcessResult &result)
{
    std::array<pollfd, 2> pipes{{{outPipe, POLLIN, 0}, {errPipe, POLLIN, 0}}};
    std::array<std::string *, 2> into{&result.out, &result.err};
    std::array<char, 65536> buffer{};
    // Counts the pipes still to be read. With standard output sent to a file, outPipe is -1 and
    // the count starts at 1; poll skips a negative descriptor and reports no events for it.
    int open = (outPipe >= 0 ? 1 : 0) + 1;
    while (open > 0) {
        if (::poll(pipes.data(), pipes.size(), -1) < 0 && errno != EINTR) {
            return;
        }
        for (std::size_t i = 0; i < pipes.size(); ++i) {
            // Tests for any event, not just POLLIN: a pipe whose writers have all gone may report
            // only POLLHUP, and the read that returns 0 is what closes it here.
            if (pipes[i].fd < 0 || pipes[i].revents == 0) {
                continue;
            }
            const ssize_t got = ::read(pipes[i].fd, buffer.data(), buffer.size());
            if (got > 0) {
                into[i]->append(buffer.data(), static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                ::close(pipes[i].fd);
                pipes[i].fd = -1;
                --open;
            }
        }
    }
}

} // namespace

std::vector<std::string> programEnvironment(const Environment &extra)
{
    constexpr std::array<std::string_view, 3> kLanguageVariables{
        "LC_ALL=", "LC_MESSAGES=", "LANG="};
    std::vector<std::string> variables;
    for (char **variable = environ; *variable != nullptr; ++variable) {
        const std::string_view entry(*variable);
        if (std::none_of(kLanguageVariables.begin(), kLanguageVariables.end(),
                         [entry](std::string_view name) { return entry.starts_with(name); })) {
            variables.emplace_back(entry);
        }
    }
    for (const auto &[name, value] : extra) {
        variables.push_back(name + "=" + value);
    }
    return variables;
}

std::vector<char *> pointersTo(std::vector<std::string> &strings)
{
    std::vector<char *> pointers;
    for (std::string &text : strings) {
        // These point into the strings' own storage, so the vector must outlive the result and
        // stay unaltered while it is in use.
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

ProcessResult runProcess(const ProcessLaunch &launch)
{
    ProcessResult result;
    std::array<int, 2> outPipe{-1, -1};
    std::array<int, 2> errPipe{-1, -1};
    if ((launch.standardOutputPath.empty() && ::pipe(outPipe.data()) != 0) ||
        ::pipe(errPipe.data()) != 0) {
        return result;
    }
    std::vector<std::string> arguments = launch.arguments;
    std::vector<char *> argv = pointersTo(arguments);
    std::vector<std::string> variables = programEnvironment(launch.environment);
    std::vector<char *> environment = pointersTo(variables);

    const pid_t child = ::fork();
    if (child == 0) {
        if (launch.standardOutputPath.empty()) {
            ::dup2(outPipe[1], STDOUT_FILENO);
        } else {
            const int file = ::open(launch.standardOutputPath.c_str(), O_WRONLY | O_TRUNC);
            ::dup2(file, STDOUT_FILENO);
        }
        ::dup2(errPipe[1], STDERR_FILENO);
        // The program must cope with a closed pipe by itself; a size limit must fail writes.
        std::signal(SIGPIPE, SIG_DFL);
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the
        // program. Ignored signals stay ignored across execve.
        if (launch.fileSizeLimit) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{*launch.fileSizeLimit, *launch.fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        for (const int ignored : launch.ignoredSignals) {
            std::signal(ignored, SIG_IGN);
        }
        ::closefrom(STDERR_FILENO + 1);
        ::execve(argv[0], argv.data(), environment.data());
        ::_exit(127);
    }
    if (outPipe[1] >= 0) {
        ::close(outPipe[1]);
    }
    ::close(errPipe[1]);
    if (launch.meanwhile) {
        launch.meanwhile(child);
    }
    drain(outPipe[0], errPipe[0], result);
    int status = 0;
    rusage usage{};
    // wait4 rather than waitpid, because it also gives the resource usage of the child it reaps.
    if (::wait4(child, &status, 0, &usage) == child) {
        if (WIFEXITED(status)) {
            result.exitStatus = WEXITSTATUS(status);
        } else if (WIFSIGNALED(status)) {
            result.endedBy = WTERMSIG(status);
        }
    }
    result.peakKib = usage.ru_maxrss;
    return result;
}
