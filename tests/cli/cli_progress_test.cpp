/*
 * Tests the progress line, which needs a run that lasts and a terminal to show it on. runHeld
 * makes the run last by leaving its output unread for a while, so the program blocks once the pipe
 * is full. It then drains both streams together and collects the exit status. The tests compare
 * the last count shown with the rows that really arrived, and expect silence when standard error
 * is a pipe.
 */
#include "cli_fixture.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Longer than the second a run may take before its progress shows.
constexpr auto kHeldOutput = 1500ms;

// The exit status stays -1 if the run could not be set up or did not exit normally.
struct HeldRun {
    int exitStatus = -1;
    std::string out;
    std::string err;
};

// Reads both until they close (a terminal's side reports EIO once the program has gone).
void drain(int outFd, int errFd, HeldRun &run)
{
    std::array<pollfd, 2> fds{{{outFd, POLLIN, 0}, {errFd, POLLIN, 0}}};
    std::array<std::string *, 2> into{&run.out, &run.err};
    std::array<char, 65536> buffer{};
    // A descriptor is set to -1 once closed, which poll skips and this condition counts as
    // finished.
    while (std::any_of(fds.begin(), fds.end(), [](const pollfd &fd) { return fd.fd >= 0; })) {
        if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) {
            return;
        }
        for (std::size_t i = 0; i < fds.size(); ++i) {
            // Any event leads to a read, not just POLLIN: a hang-up must be read to its end before
            // the descriptor is closed.
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            // The EIO of a finished terminal comes back as -1 and closes the descriptor just as an
            // end of file does; EINTR alone leads to another try.
            const ssize_t got = ::read(fds[i].fd, buffer.data(), buffer.size());
            if (got > 0) {
                into[i]->append(buffer.data(), static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                ::close(fds[i].fd);
                fds[i].fd = -1;
            }
        }
    }
}

// Runs tessarin-cli with standard error on a terminal or a pipe, and standard output a pipe left
// unread for kHeldOutput, so that the run takes longer than that.
HeldRun runHeld(const Arguments &arguments, bool errorToTerminal,
                const Environment &environment = {})
{
    HeldRun run;
    std::array<int, 2> outPipe{-1, -1};
    std::array<int, 2> errPipe{-1, -1};
    if (::pipe(outPipe.data()) != 0) {
        return run;
    }
    if (errorToTerminal) {
        // The pair takes the place of a pipe: this side is read here, and the side opened below
        // becomes the program's standard error. O_NOCTTY keeps either from becoming the
        // controlling terminal of the tests.
        errPipe[0] = ::posix_openpt(O_RDWR | O_NOCTTY);
        // Both calls must succeed before the other side can be opened.
        if (errPipe[0] < 0 || ::grantpt(errPipe[0]) != 0 || ::unlockpt(errPipe[0]) != 0) {
            return run;
        }
        errPipe[1] = ::open(::ptsname(errPipe[0]), O_RDWR | O_NOCTTY);
    } else if (::pipe(errPipe.data()) != 0) {
        return run;
    }
    std::vector<std::string> argv{TESSARIN_CLI};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char *> pointers = pointersTo(argv);
    // Stripped of the developer's language settings, since the tests compare the text of the
    // progress line.
    std::vector<std::string> variables = programEnvironment(environment);
    std::vector<char *> environmentPointers = pointersTo(variables);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(outPipe[1], STDOUT_FILENO);
        ::dup2(errPipe[1], STDERR_FILENO);
        ::closefrom(STDERR_FILENO + 1);
        ::execve(pointers[0], pointers.data(), environmentPointers.data());
        ::_exit(127);
    }
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    // The hold works only if the output is larger than the pipe's buffer; a short table would fit
    // and the program would end at once.
    std::this_thread::sleep_for(kHeldOutput);
    // Drained before the wait, because a program blocked on a full pipe would not end.
    drain(outPipe[0], errPipe[0], run);
    int status = 0;
    if (::waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        run.exitStatus = WEXITSTATUS(status);
    }
    return run;
}

// `terminal` says whether standard error is a terminal or a pipe.
struct ProgressCase {
    const char *name;
    bool terminal;
    Arguments arguments;
};

class CliProgressLine : public testing::TestWithParam<ProgressCase>
{
};

// About a million rows each: a ladder, and a preset's plan.
const Arguments kLadder{"--cycles", "500000", "--step", "1", "--final", "1", "--zero", "否"};
// A preset with a time mode, so that progress is also counted for a plan given in seconds.
const Arguments kPreset{"--preset",        "jgj101", "--reference", "0.37",
                        "--last-multiple", "83333",  "--time",      "rate:0.37"};

TEST_P(CliProgressLine, ShowsOnATerminalOnlyAndEndsAtEveryRow)
{
    const ProgressCase &c = GetParam();
    Arguments arguments{"--format", "tsv"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const HeldRun run = runHeld(arguments, c.terminal);
    ASSERT_EQ(run.exitStatus, 0) << joined(arguments) << "\n" << run.err;
    // The TSV table has no header line, so its line feeds are its rows. For the ladder that is
    // 500000 cycles of 2 peaks and the start, 1000001.
    const auto rows = std::count(run.out.begin(), run.out.end(), '\n');
    if (!c.terminal) {
        // The run was held just as long, so it is the pipe and not a short run that keeps it
        // silent.
        EXPECT_EQ(run.err, "");
        return;
    }
    // Redrawn in place, and left at every row, the line ended (as the terminal ends it).
    const std::string all = std::to_string(rows);
    EXPECT_TRUE(run.err.starts_with("\rtessarin-cli: 已写入 ")) << run.err;
    EXPECT_TRUE(
        run.err.ends_with("\rtessarin-cli: 已写入 " + all + " / " + all + " 行（100%）\r\n"))
        << run.err;
}

// The first and last cases run the same ladder, so the terminal is all that differs between them.
INSTANTIATE_TEST_SUITE_P(Runs, CliProgressLine,
                         testing::Values(ProgressCase{"LadderOnATerminal", true, kLadder},
                                         ProgressCase{"PresetOnATerminal", true, kPreset},
                                         ProgressCase{"LadderIntoAPipe", false, kLadder}),
                         [](const testing::TestParamInfo<ProgressCase> &run) {
                             return std::string(run.param.name);
                         });

TEST(CliProgressLineInEnglish, CountsTheRowsInEnglish)
{
    Arguments arguments{"--format", "tsv"};
    arguments.insert(arguments.end(), kLadder.begin(), kLadder.end());
    const HeldRun run = runHeld(arguments, true, {{"LANG", "en_US.UTF-8"}});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    // Counted from the output received, so the total shown must match what was written and not
    // just itself.
    const std::string all = std::to_string(std::count(run.out.begin(), run.out.end(), '\n'));
    EXPECT_TRUE(
        run.err.ends_with("\rtessarin-cli: " + all + " / " + all + " rows written (100%)\r\n"))
        << run.err;
}

} // namespace
