/*
 * Gives each command-line test a temporary folder holding one earlier export, a way to run the
 * program, and a check that a run left that folder alone.
 */
#include "cli_fixture.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

std::string contentsOf(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ProcessResult runCli(const Arguments &arguments, ProcessLaunch launch)
{
    // Replaces arguments already in the launch; its environment, size limit and output path stay.
    launch.arguments = {TESSARIN_CLI};
    launch.arguments.insert(launch.arguments.end(), arguments.begin(), arguments.end());
    return runProcess(launch);
}

std::string joined(const Arguments &arguments)
{
    std::string text;
    for (const std::string &argument : arguments) {
        text += " [" + argument + "]";
    }
    return text;
}

void CliTest::SetUp()
{
    // mkdtemp overwrites the X's in place, so the pattern must be a writable string and afterwards
    // holds the real name.
    std::string pattern = (fs::path(testing::TempDir()) / "tessarin_cli_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
    m_folder = pattern;
    m_existing = m_folder / "existing.csv";
    std::ofstream(m_existing, std::ios::binary) << kOldContents;
}

void CliTest::TearDown()
{
    // Owner rights come back first: a folder without them could not be emptied.
    fs::permissions(m_folder, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(m_folder);
}

void CliTest::expectExistingUnchanged(std::size_t alsoThere) const
{
    EXPECT_EQ(contentsOf(m_existing), kOldContents);
    // The 1 is the earlier export itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()),
              1 + static_cast<std::ptrdiff_t>(alsoThere))
        << "something besides the earlier export is left in the folder";
}
