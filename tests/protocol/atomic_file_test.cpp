/*
 * Takes AtomicFile through open, write, sync and commit, and checks that the target keeps its old
 * contents until the commit, that an object destroyed earlier leaves no trace and that a failed
 * open keeps its reason. The fixture gives each test a folder with existing.csv in it. Several
 * tests look at the folder's entries as well as the contents, since a leftover temporary shows
 * only there. Steps joined with && stop at the first failure, which failure() then words.
 */
#include "atomic_file_fixture.h"
#include "protocol/atomic_file.h"
#include "protocol/utf8_path.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using protocol::AtomicFile;

TEST_F(AtomicFileTest, ReplacesTheFileOnlyAtCommit)
{
    AtomicFile file((m_folder / "existing.csv").string());
    ASSERT_TRUE(file.open()) << file.failure();
    ASSERT_TRUE(file.write("new "));
    ASSERT_TRUE(file.write("contents"));
    // Both writes have succeeded, yet a reader of the target still sees the old contents.
    EXPECT_EQ(contentsOf(m_folder / "existing.csv"), kOldContents);
    ASSERT_TRUE(file.commit()) << file.failure();
    EXPECT_EQ(contentsOf(m_folder / "existing.csv"), "new contents");
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"existing.csv"});
    EXPECT_FALSE(file.error());
    EXPECT_TRUE(file.failure().empty());
}

// Two files that change together are both synced, then both committed.
TEST_F(AtomicFileTest, ASyncedFileChangesNothingUntilCommitOrIsDropped)
{
    {
        // The inner scope destroys this object after its sync but before any commit, so even
        // synced data has to be discarded. The second object then starts afresh on the same
        // target.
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

// The name arrives in UTF-8 on every system, not in Windows' ANSI code page.
TEST_F(AtomicFileTest, AChineseNameIsWrittenAsItIsSpelt)
{
    // A u8 literal is taken as UTF-8 on every system. Reading back through this same path shows
    // that the name on disk is the one meant.
    const fs::path target = m_folder / fs::path(u8"加载制度.csv");
    AtomicFile file(protocol::utf8Of(target));
    ASSERT_TRUE(file.open() && file.write("rows") && file.commit()) << file.failure();
    EXPECT_EQ(contentsOf(target), "rows");
    // The existing file and the new one make 2; a leftover temporary would make 3.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 2);
}

// Here the object goes without even a sync, with its data only partly written.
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
    // A portable condition and not a system's own error number, so one table serves every system.
    std::errc error;
    const char *chinese;
    const char *english;
};

// Adds only the parameter interface, because AtomicFileTest already derives from testing::Test and
// TestWithParam would bring in that base a second time.
class AtomicFileOpenFailures : public AtomicFileTest,
                               public testing::WithParamInterface<OpenFailure>
{
};

TEST_P(AtomicFileOpenFailures, KeepTheErrorAndWordItInEachLanguage)
{
    // Made for every case, though only TargetIsAFolder aims at it.
    fs::create_directory(m_folder / "folder");
    AtomicFile file((m_folder / GetParam().target).string());
    EXPECT_FALSE(file.open());
    EXPECT_EQ(file.error(), GetParam().error);
    // Calls after a failed open have to fail as well, without putting an error of their own in
    // place of the first.
    EXPECT_FALSE(file.write("rows"));
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(file.error(), GetParam().error) << "the first reason is kept";
    EXPECT_EQ(file.failure(protocol::Language::Chinese), GetParam().chinese);
    EXPECT_EQ(file.failure(protocol::Language::English), GetParam().english);
    // Removed first, so that the folder is back to its one file for the check. The removal also
    // throws if anything was left inside.
    fs::remove(m_folder / "folder");
    expectExistingUnchanged();
}

// Each target fails for a different reason: its parent is missing, it is itself a folder, or its
// parent is the regular file existing.csv.
INSTANTIATE_TEST_SUITE_P(
    Targets, AtomicFileOpenFailures,
    testing::Values(OpenFailure{"MissingFolder", "missing/out.csv",
                                std::errc::no_such_file_or_directory, "文件或文件夹不存在",
                                "no such file or folder"},
                    OpenFailure{"TargetIsAFolder", "folder", std::errc::is_a_directory,
                                "这是一个文件夹", "it is a folder"},
                    OpenFailure{"FileAsAFolder", "existing.csv/out.csv", std::errc::not_a_directory,
                                "路径中的一部分不是文件夹", "part of the path is not a folder"}),
    [](const testing::TestParamInfo<OpenFailure> &param) { return std::string(param.param.name); });

} // namespace
