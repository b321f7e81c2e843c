/*
 * Tests, on Windows, how paths are handed to the system once they are too long for it without a
 * prefix. The first test compares converted strings only. The second goes through the real file
 * system: it makes a folder with a long name, writes a file there through AtomicFile, reads it
 * back and removes both, converting each path it passes to the Windows API itself.
 */
#include "atomic_file_fixture.h"
#include "protocol/atomic_file.h"
#include "protocol/platform/file_system.h"
#include "protocol/platform/system_path_windows.h"
#include "protocol/utf8_path.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <windows.h>

namespace {

namespace fs = std::filesystem;
using protocol::platform::systemPath;

// The first call, given no buffer, returns the size needed with the terminating null. The second
// returns the length without it, so the resize drops the terminator.
std::wstring currentFolder()
{
    std::wstring folder(GetCurrentDirectoryW(0, nullptr), L'\0');
    folder.resize(GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data()));
    return folder;
}

// Reads at most 64 bytes, enough for the 15 written below. A file that cannot be opened gives an
// empty string, which fails the caller's comparison.
std::string contentsThroughThePlatform(const fs::path &path)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(
        protocol::platform::openForReading(path), std::fclose);
    std::string contents(64, '\0');
    contents.resize(file ? std::fread(contents.data(), 1, contents.size(), file.get()) : 0);
    return contents;
}

// Wine takes a long path either way, so only the prefix shows that one reaches the system as
// Windows needs it where long paths are not enabled.
TEST(SystemPath, PrefixesOnlyAPathTooLongForWindowsWithoutIt)
{
    const std::wstring a(120, L'a');
    const std::wstring b(120, L'b');
    // This is 249 characters, still short by itself. After "\\server\share\", which has 15, it
    // makes 264 and needs the prefix.
    const std::wstring relative = a + L"\\" + b + L"\\out.csv";
    // 259 characters are the most a path may have without the prefix, 260 the fewest with it.
    const std::wstring longest = L"C:\\" + std::wstring(248, L'x') + L"\\out.csv";
    struct Case {
        const char *name;
        std::wstring given;
        std::wstring expected;
    } const cases[] = {
        {"short and absolute", L"C:\\data\\out.csv", L"C:\\data\\out.csv"},
        {"short and relative, as given", L"./out.csv", L"./out.csv"},
        {"the longest without it", longest, longest},
        {"one longer", longest + L"x", L"\\\\?\\" + longest + L"x"},
        {"long, made canonical first",
         L"C:/" + a + L"/./" + b + L"/../" + b + L"/" + b + L"/out.csv",
         L"\\\\?\\C:\\" + a + L"\\" + b + L"\\" + b + L"\\out.csv"},
        {"long on a share", L"\\\\server\\share\\" + relative,
         L"\\\\?\\UNC\\server\\share\\" + relative},
        {"long and relative, from the current folder", relative,
         L"\\\\?\\" + currentFolder() + L"\\" + relative},
        {"prefixed already", L"\\\\?\\C:\\" + relative, L"\\\\?\\C:\\" + relative},
        {"a device", L"\\\\.\\NUL", L"\\\\.\\NUL"},
    };
    // Guards the boundary cases: 3 + 248 + 8 characters must be exactly 259, or they would no
    // longer test the limit.
    ASSERT_EQ(longest.size(), 259u);
    for (const Case &c : cases) {
        EXPECT_EQ(systemPath(fs::path(c.given)), c.expected) << c.name;
    }
}

TEST_F(AtomicFileTest, AFileIsWrittenAndReadAtAPathOfMoreThan260Characters)
{
    // The folder name has 200 characters and the file name 104, so the path passes 300 wherever
    // the fixture's folder is.
    std::wstring name;
    for (int i = 0; i < 100; ++i) {
        name += L"加载";
    }
    const fs::path folder = m_folder / name;
    const fs::path target = folder / (std::wstring(100, L'c') + L".csv");
    ASSERT_GT(systemPath(target).size(), 300u);
    ASSERT_NE(CreateDirectoryW(systemPath(folder).c_str(), nullptr), 0) << GetLastError();

    protocol::AtomicFile file(protocol::utf8Of(target));
    EXPECT_TRUE(file.open() && file.write("时间,幅值\r\n") && file.commit()) << file.failure();
    EXPECT_EQ(contentsThroughThePlatform(target), "时间,幅值\r\n");
    // After the commit the target must be the only entry in the folder.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto &entry : fs::directory_iterator(folder)) {
        ++entries;
    }
    EXPECT_EQ(entries, 1u) << "a temporary is left";

    // The file goes first because RemoveDirectoryW removes only an empty folder.
    protocol::platform::removeQuietly(target);
    EXPECT_NE(RemoveDirectoryW(systemPath(folder).c_str()), 0) << GetLastError();
}

} // namespace
