#include "atomic_file_fixture.h"
#include "protocol/atomic_file.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <windows.h>

namespace {

namespace fs = std::filesystem;
using protocol::AtomicFile;

// As a spreadsheet program holds an open workbook: reading and writing shared, deleting not.
TEST_F(AtomicFileTest, ATargetHeldOpenByAnotherProgramIsLeftAsItWas)
{
    const fs::path target = m_folder / "existing.csv";
    const HANDLE held =
        CreateFileW(target.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE) << GetLastError();
    AtomicFile file(target.string());
    ASSERT_TRUE(file.open() && file.write("new contents")) << file.failure();
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(file.error(), std::error_code(ERROR_SHARING_VIOLATION, std::system_category()));
    EXPECT_EQ(file.failure(protocol::Language::Chinese), "文件正被另一个程序打开，请关闭它后再试");
    EXPECT_EQ(file.failure(protocol::Language::English),
              "the file is open in another program; close it and try again");
    CloseHandle(held);
    expectExistingUnchanged();
}

TEST_F(AtomicFileTest, AReadOnlyFileIsRefused)
{
    fs::permissions(m_folder / "existing.csv",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    AtomicFile file((m_folder / "existing.csv").string());
    EXPECT_FALSE(file.open());
    EXPECT_EQ(file.failure(protocol::Language::Chinese), "没有访问权限");
    expectExistingUnchanged();
}

} // namespace
