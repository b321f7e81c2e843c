/*
 * Writes three rows as a pair of text files, one value per line in each, and checks that a write
 * stopped by its callback returns false and leaves the fixture's existing files unchanged.
 */
#include "atomic_file_fixture.h"
#include "protocol/opensees_files.h"
#include "protocol/series_rows.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using OpenSeesFilesTest = AtomicFileTest;

TEST_F(OpenSeesFilesTest, StoppedPartWayLeaveNoFileAndGoOnToTheEndOtherwise)
{
    const std::vector<std::string> times{"0", "1", "2"};
    const std::vector<std::string> amplitudes{"0.00", "10.00", "-10.00"};
    const std::string name = (m_folder / "wall").string();

    protocol::SeriesRows stopped(times, amplitudes);
    int asked = 0;
    // The callback lets the first ask pass and stops the write at the second.
    EXPECT_FALSE(protocol::OpenSeesFiles(name).write(stopped, [&asked] { return ++asked == 2; }));
    expectExistingUnchanged();

    protocol::SeriesRows whole(times, amplitudes);
    ASSERT_TRUE(protocol::OpenSeesFiles(name).write(whole, [] { return false; }));
    EXPECT_EQ(contentsOf(name + ".time.txt"), "0\n1\n2\n");
    EXPECT_EQ(contentsOf(name + ".path.txt"), "0.00\n10.00\n-10.00\n");
}

} // namespace
