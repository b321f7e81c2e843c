/*
 * Gives each test a private folder with one known file in it, and compares the folder's whole
 * state with that start. SetUp and TearDown bracket every test, so tests may change permissions
 * without blocking the clean-up.
 */
#include "atomic_file_fixture.h"

#include <fstream>
#include <iterator>
#include <random>

namespace fs = std::filesystem;

// Binary mode keeps "\r\n" as it is on every system. A file that cannot be opened reads as an
// empty string.
std::string contentsOf(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void AtomicFileTest::SetUp()
{
    // A name no other run has: create_directory is false for a folder that exists.
    std::random_device random;
    do {
        m_folder = fs::path(testing::TempDir()) / ("atomic_file_" + std::to_string(random()));
    } while (!fs::create_directory(m_folder));
    std::ofstream(m_folder / "existing.csv", std::ios::binary) << kOldContents;
}

void AtomicFileTest::TearDown()
{
    // A test that ended early may have left the folder read-only, and its entries could not be
    // removed then.
    fs::permissions(m_folder, fs::perms::owner_all, fs::perm_options::add);
    std::error_code ignored; // a test may have removed it
    fs::permissions(m_folder / "existing.csv", fs::perms::owner_write, fs::perm_options::add,
                    ignored);
    fs::remove_all(m_folder);
}

// The order of the names is unspecified, so comparing more than one needs a sort first.
std::vector<std::string> AtomicFileTest::folderEntries() const
{
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(m_folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

void AtomicFileTest::expectExistingUnchanged() const
{
    EXPECT_EQ(contentsOf(m_folder / "existing.csv"), kOldContents);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"existing.csv"}) << "a temporary is left";
}
