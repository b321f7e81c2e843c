#pragma once

#include "cli_process.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Arguments = std::vector<std::string>;

inline constexpr const char *kOldContents = "an earlier export\r\n";

std::string contentsOf(const std::filesystem::path &path);

// Runs the built tessarin-cli with the arguments.
ProcessResult runCli(const Arguments &arguments, ProcessLaunch launch = {});

// The arguments as a failure message shows them, each in brackets.
std::string joined(const Arguments &arguments);

// A fresh folder with an earlier export in it, which no failed run may change.
class CliTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The earlier export as it was, and nothing else left in the folder but `alsoThere`.
    void expectExistingUnchanged(std::size_t alsoThere = 0) const;

    std::filesystem::path m_folder;
    std::filesystem::path m_existing;
};
