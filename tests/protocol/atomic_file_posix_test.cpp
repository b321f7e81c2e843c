#include "atomic_file_fixture.h"
#include "protocol/atomic_file.h"
#include "tests/support/file_size_limit.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// What only a POSIX system has: permission bits, the umask and a file size limit.
namespace {

namespace fs = std::filesystem;
using protocol::AtomicFile;

TEST_F(AtomicFileTest, ANewFileGetsTheUsualPermissionsAndAReplacedOneKeepsItsOwn)
{
    fs::permissions(m_folder / "existing.csv",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    for (const char *name : {"existing.csv", "new.csv"}) {
        AtomicFile file((m_folder / name).string());
        ASSERT_TRUE(file.open() && file.write("x") && file.commit()) << file.failure();
    }
    EXPECT_EQ(fs::status(m_folder / "existing.csv").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(static_cast<mode_t>(fs::status(m_folder / "new.csv").permissions()), 0666 & ~mask);
}

TEST_F(AtomicFileTest, ReadOnlyFolderOrFileIsRefused)
{
    fs::permissions(m_folder / "existing.csv", fs::perms::owner_read);
    fs::permissions(m_folder, fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(m_folder.c_str(), W_OK) == 0) {
        GTEST_SKIP() << "permissions do not stop this user (root) from writing";
    }
    for (const char *name : {"new.csv", "existing.csv"}) {
        AtomicFile file((m_folder / name).string());
        EXPECT_FALSE(file.open()) << name;
        EXPECT_EQ(file.error(), std::errc::permission_denied) << name;
        EXPECT_EQ(file.failure(protocol::Language::Chinese), "没有访问权限") << name;
        EXPECT_EQ(file.failure(protocol::Language::English), "permission denied") << name;
    }
    fs::permissions(m_folder, fs::perms::owner_all);
    expectExistingUnchanged();
}

TEST_F(AtomicFileTest, AWriteThatFailsPartWayLeavesTheOldFile)
{
    AtomicFile file((m_folder / "existing.csv").string());
    ASSERT_TRUE(file.open());
    bool written = true;
    {
        const FileSizeLimit limit(4096);
        written = file.write(std::string(64 * 1024, 'x'));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(file.error(), std::errc::file_too_large);
    EXPECT_EQ(file.failure(protocol::Language::Chinese), "文件超过允许的大小");
    EXPECT_EQ(file.failure(protocol::Language::English), "the file is larger than allowed");
    EXPECT_FALSE(file.commit());
    expectExistingUnchanged();
}

} // namespace
