#include "atomic_file_fixture.h"
#include "protocol/atomic_file.h"
#include "tests/support/file_size_limit.h"

#include <array>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// What only a POSIX system has: permission bits, owners, the umask, a file size limit, devices
// and FIFOs.
namespace {

namespace fs = std::filesystem;
using protocol::AtomicFile;

TEST_F(AtomicFileTest, ANewFileGetsTheUsualPermissionsAndAReplacedOneKeepsItsOwn)
{
    // 0640 differs from what a new file gets under the common umask of 022, so kept permissions
    // can be told from fresh ones.
    fs::permissions(m_folder / "existing.csv",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    for (const char *name : {"existing.csv", "new.csv"}) {
        AtomicFile file((m_folder / name).string());
        ASSERT_TRUE(file.open() && file.write("x") && file.commit()) << file.failure();
    }
    EXPECT_EQ(fs::status(m_folder / "existing.csv").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The umask can only be read by setting it, so it is put back at once. With 022 a new file
    // must have 0666 & ~022 = 0644.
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

// An existing target that a replacement must not turn into something else.
struct ExistingTarget {
    const char *name;
    // Makes the target in the folder, or nothing where this user may not.
    std::optional<fs::path> (*layOut)(const fs::path &folder);
    bool pipe;            // read while it is written, as a FIFO must be
    const char *readBack; // what reading the target gives once the writing is committed
};

class AtomicFileExistingTargets : public AtomicFileTest,
                                  public testing::WithParamInterface<ExistingTarget>
{
};

struct stat statOf(const fs::path &path)
{
    struct stat status {
    };
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status;
}

std::string readToTheEnd(int descriptor)
{
    std::string bytes;
    std::array<char, 4096> buffer{};
    ssize_t got = 0;
    while ((got = ::read(descriptor, buffer.data(), buffer.size())) > 0) {
        bytes.append(buffer.data(), static_cast<std::size_t>(got));
    }
    ::close(descriptor);
    return bytes;
}

// Mode, owner and kind, links followed, stay as they were; only the contents change.
TEST_P(AtomicFileExistingTargets, AreWrittenAsTheyAre)
{
    const std::optional<fs::path> target = GetParam().layOut(m_folder);
    if (!target) {
        GTEST_SKIP() << "only root may make this target";
    }
    const std::vector<std::string> entries = folderEntries();
    const fs::file_type kind = fs::symlink_status(*target).type();
    const struct stat before = statOf(*target);
    // The FIFO held open for writing keeps its reader from seeing its end before the writing;
    // should the FIFO be replaced, closing it still ends the reader.
    const int pipeHeld = GetParam().pipe ? ::open(target->c_str(), O_RDWR | O_CLOEXEC) : -1;
    std::future<std::string> piped;
    if (GetParam().pipe) {
        ASSERT_GE(pipeHeld, 0);
        piped = std::async(std::launch::async, readToTheEnd,
                           ::open(target->c_str(), O_RDONLY | O_CLOEXEC));
    }
    AtomicFile file(target->string());
    const bool written =
        file.open() && file.write("new ") && file.write("contents") && file.commit();
    if (GetParam().pipe) {
        ::close(pipeHeld);
    }
    ASSERT_TRUE(written) << file.failure();
    EXPECT_EQ(GetParam().pipe ? piped.get() : contentsOf(*target), GetParam().readBack);
    EXPECT_EQ(fs::symlink_status(*target).type(), kind);
    const struct stat after = statOf(*target);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    EXPECT_EQ(folderEntries(), entries) << "a temporary is left, or the target is gone";
}

// Someone else's file, as root finds it when it writes for them; any other user writes its own.
std::optional<fs::path> fileWithItsOwnModeAndOwner(const fs::path &folder)
{
    const fs::path target = folder / "existing.csv";
    ::chmod(target.c_str(), 0604);
    if (::geteuid() == 0 && ::chown(target.c_str(), 1234, 5678) != 0) {
        return std::nullopt;
    }
    return target;
}

std::optional<fs::path> linkToTheNullDevice(const fs::path &folder)
{
    fs::create_symlink("/dev/null", folder / "null");
    return folder / "null";
}

// The null device made anew in the folder, so that a fault replaces this one, not /dev/null.
std::optional<fs::path> characterDevice(const fs::path &folder)
{
    const fs::path target = folder / "device";
    if (::mknod(target.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) {
        return std::nullopt;
    }
    return target;
}

std::optional<fs::path> fifo(const fs::path &folder)
{
    const fs::path target = folder / "fifo";
    EXPECT_EQ(::mkfifo(target.c_str(), 0640), 0);
    return target;
}

std::optional<fs::path> linkToAFifo(const fs::path &folder)
{
    fifo(folder);
    fs::create_symlink("fifo", folder / "link");
    return folder / "link";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AtomicFileExistingTargets,
    testing::Values(ExistingTarget{"FileKeepsItsModeAndOwner", fileWithItsOwnModeAndOwner, false,
                                   "new contents"},
                    ExistingTarget{"LinkToTheNullDevice", linkToTheNullDevice, false, ""},
                    ExistingTarget{"CharacterDevice", characterDevice, false, ""},
                    ExistingTarget{"Fifo", fifo, true, "new contents"},
                    ExistingTarget{"LinkToAFifo", linkToAFifo, true, "new contents"}),
    [](const testing::TestParamInfo<ExistingTarget> &param) {
        return std::string(param.param.name);
    });

} // namespace
