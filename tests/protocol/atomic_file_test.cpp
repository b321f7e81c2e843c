#include "protocol/atomic_file.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using protocol::AtomicFile;

std::string contentsOf(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh folder holding one existing file, to show that failures leave both as they were.
class AtomicFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::path(testing::TempDir()) / "atomic_file_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
        m_folder = pattern;
        std::ofstream(m_folder / "existing.csv", std::ios::binary) << kOldContents;
    }
    void TearDown() override
    {
        fs::permissions(m_folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(m_folder);
    }

    std::vector<std::string> folderEntries() const
    {
        std::vector<std::string> names;
        for (const auto &entry : fs::directory_iterator(m_folder)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    void expectExistingUnchanged() const
    {
        EXPECT_EQ(contentsOf(m_folder / "existing.csv"), kOldContents);
        EXPECT_EQ(folderEntries(), std::vector<std::string>{"existing.csv"})
            << "a temporary is left";
    }

    static constexpr const char *kOldContents = "old contents\r\n";
    fs::path m_folder;
};

TEST_F(AtomicFileTest, ReplacesTheFileOnlyAtCommit)
{
    AtomicFile file((m_folder / "existing.csv").string());
    ASSERT_TRUE(file.open()) << file.failure();
    ASSERT_TRUE(file.write("new "));
    ASSERT_TRUE(file.write("contents"));
    EXPECT_EQ(contentsOf(m_folder / "existing.csv"), kOldContents);
    ASSERT_TRUE(file.commit()) << file.failure();
    EXPECT_EQ(contentsOf(m_folder / "existing.csv"), "new contents");
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"existing.csv"});
    EXPECT_TRUE(file.failure().empty());
}

// Two files that change together are both synced, then both committed.
TEST_F(AtomicFileTest, ASyncedFileChangesNothingUntilCommitOrIsDropped)
{
    {
        AtomicFile dropped((m_folder / "existing.csv").string());
        ASSERT_TRUE(dropped.open() && dropped.write("dropped") && dropped.sync());
        EXPECT_EQ(contentsOf(m_folder / "existing.csv"), kOldContents);
    }
    expectExistingUnchanged();
    AtomicFile kept((m_folder / "existing.csv").string());
    ASSERT_TRUE(kept.open() && kept.write("kept") && kept.sync()) << kept.failure();
    EXPECT_EQ(contentsOf(m_folder / "existing.csv"), kOldContents);
    ASSERT_TRUE(kept.commit()) << kept.failure();
    EXPECT_EQ(contentsOf(m_folder / "existing.csv"), "kept");
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"existing.csv"});
}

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

TEST_F(AtomicFileTest, AbandonedWithoutCommitLeavesNothingBehind)
{
    {
        AtomicFile file((m_folder / "existing.csv").string());
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.write("half a table"));
    }
    expectExistingUnchanged();
}

struct OpenFailure {
    const char *name;
    const char *target; // inside the test's folder
    int error;
};

class AtomicFileOpenFailures : public AtomicFileTest,
                               public testing::WithParamInterface<OpenFailure>
{
};

TEST_P(AtomicFileOpenFailures, ReportTheSystemsReason)
{
    fs::create_directory(m_folder / "folder");
    AtomicFile file((m_folder / GetParam().target).string());
    EXPECT_FALSE(file.open());
    EXPECT_EQ(file.failure(), std::strerror(GetParam().error));
    EXPECT_FALSE(file.write("rows"));
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(file.failure(), std::strerror(GetParam().error)) << "the first reason is kept";
    fs::remove(m_folder / "folder");
    expectExistingUnchanged();
}

INSTANTIATE_TEST_SUITE_P(
    Targets, AtomicFileOpenFailures,
    testing::Values(OpenFailure{"MissingFolder", "missing/out.csv", ENOENT},
                    OpenFailure{"TargetIsAFolder", "folder", EISDIR},
                    OpenFailure{"FileAsAFolder", "existing.csv/out.csv", ENOTDIR}),
    [](const testing::TestParamInfo<OpenFailure> &param) { return std::string(param.param.name); });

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
        EXPECT_EQ(file.failure(), std::strerror(EACCES)) << name;
    }
    fs::permissions(m_folder, fs::perms::owner_all);
    expectExistingUnchanged();
}

// A file size limit makes the disk run out part-way through the writing.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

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
    EXPECT_EQ(file.failure(), std::strerror(EFBIG));
    EXPECT_FALSE(file.commit());
    expectExistingUnchanged();
}

} // namespace
