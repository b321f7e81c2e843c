#include "cli_fixture.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// About 1.3 GB of rows (OpenSees: 290 MB), seconds of writing: the signal comes within
// milliseconds of the first bytes, long before the end.
const Arguments kLongTable{"--cycles", "1", "--step", "0.001", "--final", "20000"};
const Arguments kLongOpenSees{"--format", "opensees", "--cycles", "1",
                              "--step",   "0.01",     "--final",  "50000"};

struct Interruption {
    const char *name;
    Arguments rows;
    const char *output; // in the test's folder
    std::vector<int> ignoredAtStart;
    std::vector<int> sent; // in this order, once the writing has begun
    int endsBy;
};

class CliInterruptions : public CliTest, public testing::WithParamInterface<Interruption>
{
protected:
    // Until a temporary holds some of the rows; false if the program ended first.
    bool writingHasBegun(pid_t program) const
    {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < giveUp && ::kill(program, 0) == 0) {
            for (const auto &entry : fs::directory_iterator(m_folder)) {
                std::error_code gone;
                if (entry.path().extension() == ".tmp" && entry.file_size(gone) > 0) {
                    return true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
};

TEST_P(CliInterruptions, RemoveTheTemporaryAndEndByTheSignal)
{
    Arguments arguments = GetParam().rows;
    arguments.push_back("--output");
    arguments.push_back((m_folder / GetParam().output).string());
    ProcessLaunch launch;
    launch.ignoredSignals = GetParam().ignoredAtStart;
    bool begun = false;
    launch.meanwhile = [&](pid_t program) {
        begun = writingHasBegun(program);
        for (const int signal : GetParam().sent) {
            ::kill(program, signal);
        }
    };
    const ProcessResult result = runCli(arguments, launch);
    ASSERT_TRUE(begun) << "no temporary appeared: " << result.err;
    EXPECT_EQ(result.endedBy, GetParam().endsBy) << "exit status " << result.exitStatus;
    EXPECT_TRUE(result.err.ends_with("tessarin-cli: 已中断，原有文件保持不变\n")) << result.err;
    expectExistingUnchanged();
}

INSTANTIATE_TEST_SUITE_P(
    Signals, CliInterruptions,
    testing::Values(Interruption{"CtrlC", kLongTable, "existing.csv", {}, {SIGINT}, SIGINT},
                    Interruption{"Terminated", kLongTable, "new.csv", {}, {SIGTERM}, SIGTERM},
                    Interruption{"HungUp", kLongTable, "existing.csv", {}, {SIGHUP}, SIGHUP},
                    Interruption{"BothOpenSeesFiles", kLongOpenSees, "加载", {}, {SIGINT}, SIGINT},
                    // nohup's hang-up stays ignored: only the Ctrl+C after it ends the run.
                    Interruption{"HangUpIgnoredFromTheStart",
                                 kLongTable,
                                 "existing.csv",
                                 {SIGHUP},
                                 {SIGHUP, SIGINT},
                                 SIGINT}),
    [](const testing::TestParamInfo<Interruption> &param) {
        return std::string(param.param.name);
    });

} // namespace
