/*
 * Runs the command-line program as a child process on targets that behave in Windows' own way, and
 * checks its exit code, the end of its standard error and what is left in the folder. Each case
 * starts with a fresh folder that holds one known file. SetUp() sets LC_ALL before run() starts
 * the child, because the child takes its environment from this process. Standard error is
 * collected in a file beside the folder, not in it, so that it cannot appear in the listing that
 * the test compares.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <vector>
#include <windows.h>

// The targets only Windows has, given to the Windows build's tessarin-cli as a user would: a
// device, and a file another program holds open. (Ctrl+C mid-write: interrupt_windows.sh.)
namespace {

namespace fs = std::filesystem;

constexpr const char *kOldContents = "an earlier export\r\n";

std::string contentsOf(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The program beside this one in the build tree, wherever the tree is.
fs::path cliPath()
{
    std::wstring self(MAX_PATH, L'\0');
    // The call returns the length without the terminating null, so this trims the buffer to the
    // path itself.
    self.resize(GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
    return (fs::path(self).parent_path() / TESSARIN_CLI_FROM_TESTS).lexically_normal();
}

// If the program cannot be started, the exit code stays 0, but run() has then already recorded a
// failure.
struct Finished {
    DWORD exitCode = 0;
    std::string err;
};

struct TargetCase {
    const char *name;
    std::vector<std::wstring> arguments; // after the program; the run is in the test's folder
    bool holdExisting;                   // as a spreadsheet holds a workbook open
    DWORD exitCode;
    const char *errEnd; // how standard error ends
};

// Owns the folder and the changed LC_ALL for the length of one case; TearDown() undoes both.
class CliWindowsTargets : public testing::TestWithParam<TargetCase>
{
protected:
    void SetUp() override
    {
        std::random_device random;
        // create_directory returns false if the name is already there, so a clash draws another
        // number and the folder is new to this test.
        do {
            m_folder = fs::path(testing::TempDir()) / ("cli_windows_" + std::to_string(random()));
        } while (!fs::create_directory(m_folder));
        // The stream is a temporary that closes at the end of the statement, so the contents are
        // on disk and the file is no longer held when the child starts.
        std::ofstream(m_folder / "existing.csv", std::ios::binary) << kOldContents;
        // The messages in the language a test expects, whatever the machine's, for this test
        // only.
        m_languageBefore.resize(64);
        // The length is 0 if the variable is not set. The string is then empty, and TearDown()
        // removes the variable instead of setting it.
        m_languageBefore.resize(GetEnvironmentVariableW(L"LC_ALL", m_languageBefore.data(), 64));
        SetEnvironmentVariableW(L"LC_ALL", L"zh_CN.UTF-8");
    }
    void TearDown() override
    {
        SetEnvironmentVariableW(L"LC_ALL",
                                m_languageBefore.empty() ? nullptr : m_languageBefore.c_str());
        fs::remove_all(m_folder);
    }

    Finished run(const std::vector<std::wstring> &arguments)
    {
        // TRUE makes the two handles inheritable. The child gets them only because CreateProcessW
        // is also told to inherit handles and STARTF_USESTDHANDLES is set.
        SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        const fs::path errPath = m_folder.wstring() + L".err";
        const HANDLE err = CreateFileW(errPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                                       CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        const HANDLE out = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       &inherited, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = out;
        startup.hStdError = err;
        // With no separate program name given, Windows takes it from the command line, so the
        // quotes keep a path with spaces in one piece. The arguments follow unquoted, so a case
        // cannot use one that contains a space.
        std::wstring command = L"\"" + cliPath().wstring() + L"\"";
        for (const std::wstring &argument : arguments) {
            command += L" " + argument;
        }
        PROCESS_INFORMATION process{};
        Finished finished;
        // The child runs in the test's folder, where a relative target such as existing.csv is
        // found. CreateProcessW may write to the command line, so it gets a modifiable buffer.
        if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                           m_folder.c_str(), &startup, &process) == 0) {
            ADD_FAILURE() << "cannot start " << cliPath() << ": " << GetLastError();
        } else {
            // The wait ends after 60 seconds, so a program that hangs fails the test instead of
            // blocking it.
            EXPECT_EQ(WaitForSingleObject(process.hProcess, 60000), WAIT_OBJECT_0);
            GetExitCodeProcess(process.hProcess, &finished.exitCode);
            CloseHandle(process.hThread);
            CloseHandle(process.hProcess);
        }
        // Both handles are closed before the file is read and removed: this one does not share
        // deletion, so the removal would fail while it is open.
        CloseHandle(out);
        CloseHandle(err);
        finished.err = contentsOf(errPath);
        fs::remove(errPath);
        return finished;
    }

    // The order of a directory listing is not specified; comparing with a single name, as the test
    // does, does not depend on it.
    std::vector<std::string> folderEntries() const
    {
        std::vector<std::string> names;
        for (const auto &entry : fs::directory_iterator(m_folder)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    fs::path m_folder;
    std::wstring m_languageBefore;
};

TEST_P(CliWindowsTargets, EndAsTheUserExpectsAndLeaveTheFolderAsItWas)
{
    const fs::path existing = m_folder / "existing.csv";
    // The handle lets others read and write but does not share deletion, so while it is open the
    // file cannot be deleted or replaced by a rename.
    const HANDLE held =
        GetParam().holdExisting
            ? CreateFileW(existing.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)
            : INVALID_HANDLE_VALUE;
    const Finished finished = run(GetParam().arguments);
    // Closed before the checks, and so before TearDown(), which could not remove the folder with
    // the file still held.
    if (held != INVALID_HANDLE_VALUE) {
        CloseHandle(held);
    }
    EXPECT_EQ(finished.exitCode, GetParam().exitCode) << finished.err;
    EXPECT_TRUE(finished.err.ends_with(GetParam().errEnd)) << finished.err;
    EXPECT_EQ(contentsOf(existing), kOldContents);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"existing.csv"})
        << "a temporary or a file named after the device is left";
}

INSTANTIATE_TEST_SUITE_P(
    Targets, CliWindowsTargets,
    testing::Values(TargetCase{"NulDevice", {L"--cycles", L"3", L"--output", L"NUL"}, false, 0, ""},
                    TargetCase{"HeldOpen",
                               {L"--cycles", L"3", L"--output", L"existing.csv"},
                               true,
                               3,
                               "existing.csv：文件正被另一个程序打开，请关闭它后再试\n"}),
    [](const testing::TestParamInfo<TargetCase> &param) { return std::string(param.param.name); });

} // namespace
