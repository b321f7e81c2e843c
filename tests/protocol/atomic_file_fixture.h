#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

std::string contentsOf(const std::filesystem::path &path);

// A fresh folder holding one existing file, to show that failures leave both as they were.
class AtomicFileTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::vector<std::string> folderEntries() const;
    void expectExistingUnchanged() const;

    static constexpr const char *kOldContents = "old contents\r\n";
    std::filesystem::path m_folder;
};
