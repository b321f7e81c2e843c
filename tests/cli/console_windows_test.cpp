#include "cli/console_writer_windows.h"

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <string_view>
#include <windows.h>

namespace {

// The table's first line as the Chinese user sees it, and as bytes.
constexpr std::wstring_view kShown = L"时间,幅值 µm";
constexpr std::string_view kText = "时间,幅值 µm";

// Standard output is the console that the test's command gives it, in the code page of a Western
// Windows (437), in which the UTF-8 bytes of kText would show as "µù╢ÑùΘù┤,…".
class ConsoleTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_output = GetStdHandle(STD_OUTPUT_HANDLE);
        DWORD mode = 0;
        ASSERT_NE(GetConsoleMode(m_output, &mode), 0) << "standard output is no console";
        m_codePage = GetConsoleOutputCP();
        ASSERT_NE(SetConsoleOutputCP(437), 0) << GetLastError();
        // The whole help, wrapped at the console's width, is longer than a console's usual
        // 300 lines: the screen keeps all of it, so that its first line is still there to read.
        m_size = screen().dwSize;
        ASSERT_NE(SetConsoleScreenBufferSize(m_output, {m_size.X, kScreenLines}), 0)
            << GetLastError();
    }
    void TearDown() override
    {
        SetConsoleScreenBufferSize(m_output, m_size);
        SetConsoleOutputCP(m_codePage);
    }

    CONSOLE_SCREEN_BUFFER_INFO screen() const
    {
        CONSOLE_SCREEN_BUFFER_INFO info{};
        GetConsoleScreenBufferInfo(m_output, &info);
        return info;
    }
    void clear() const
    {
        const COORD size = screen().dwSize;
        DWORD filled = 0;
        FillConsoleOutputCharacterW(m_output, L' ', static_cast<DWORD>(size.X * size.Y), {0, 0},
                                    &filled);
        SetConsoleCursorPosition(m_output, {0, 0});
    }
    // The characters on the screen from its start to the cursor.
    std::wstring shown() const
    {
        const CONSOLE_SCREEN_BUFFER_INFO info = screen();
        std::wstring text(static_cast<std::size_t>(info.dwCursorPosition.Y * info.dwSize.X +
                                                   info.dwCursorPosition.X),
                          L'\0');
        DWORD read = 0;
        ReadConsoleOutputCharacterW(m_output, text.data(), static_cast<DWORD>(text.size()), {0, 0},
                                    &read);
        text.resize(read);
        return text;
    }

    static constexpr SHORT kScreenLines = 2000;

    HANDLE m_output = INVALID_HANDLE_VALUE;
    UINT m_codePage = 0;
    COORD m_size{};
};

TEST_F(ConsoleTest, ShowsTheCharactersWhereverTheBytesAreCut)
{
    ConsoleWriter writer(STD_OUTPUT_HANDLE);
    for (std::size_t cut = 0; cut <= kText.size(); ++cut) {
        clear();
        ASSERT_EQ(writer.write(kText.substr(0, cut)), DWORD{ERROR_SUCCESS});
        ASSERT_EQ(writer.write(kText.substr(cut)), DWORD{ERROR_SUCCESS});
        EXPECT_EQ(shown(), kShown) << "cut after byte " << cut;
    }
}

// tessarin-cli in the same console, run from the folder it is in: its table on standard output,
// its usage through the stream on standard output, a message on standard error.
TEST_F(ConsoleTest, ShowsWhatTessarinCliWritesAsItsCharacters)
{
    struct Run {
        std::wstring arguments;
        std::wstring_view shownPart;
    };
    const Run runs[] = {
        {L"--cycles 1 --step 50 --final 100", L"时间,幅值"},
        {L"--help", L"用法: tessarin-cli [选项]"},
        {L"--zero 也许", L"“也许”不是可选的值"},
    };
    SetEnvironmentVariableW(L"LC_ALL", L"zh_CN.UTF-8");
    for (const Run &run : runs) {
        clear();
        std::wstring command = L"tessarin-cli.exe " + run.arguments;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        ASSERT_NE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                 nullptr, &startup, &process),
                  0)
            << GetLastError();
        WaitForSingleObject(process.hProcess, INFINITE);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        EXPECT_NE(shown().find(run.shownPart), std::wstring::npos)
            << "tessarin-cli " << testing::PrintToString(run.arguments);
    }
}

// With standard output redirected to a file, as `>` does: the bytes as they come, a cut-off
// character at once, and no CR before the LF.
TEST(ConsoleWriter, GivesAFileTheBytesAsTheyAre)
{
    const std::filesystem::path path =
        std::filesystem::path(testing::TempDir()) / "console_writer_output.txt";
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << GetLastError();
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    SetStdHandle(STD_OUTPUT_HANDLE, file);
    ConsoleWriter writer(STD_OUTPUT_HANDLE);
    SetStdHandle(STD_OUTPUT_HANDLE, output);
    const std::string lines = std::string(kText) + "\n1,2\n";
    EXPECT_EQ(writer.write(std::string_view(lines).substr(0, 2)), DWORD{ERROR_SUCCESS});
    EXPECT_EQ(GetFileSize(file, nullptr), 2u) << "the first two bytes of 时 are written at once";
    EXPECT_EQ(writer.write(std::string_view(lines).substr(2)), DWORD{ERROR_SUCCESS});
    CloseHandle(file);
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              lines);
    in.close();
    std::filesystem::remove(path);
}

} // namespace
