#include "atomic_file_fixture.h"
#include "protocol/atomic_file.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>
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

// An existing target that a replacement must not turn into something else.
struct ExistingTarget {
    const char *name;
    // Makes the target in the folder; a thread that must run meanwhile goes into `companion`.
    fs::path (*layOut)(const fs::path &folder, std::jthread &companion);
    const char *readBack; // what reading the target gives once the writing is committed
};

class AtomicFileExistingTargets : public AtomicFileTest,
                                  public testing::WithParamInterface<ExistingTarget>
{
};

// What ReplaceFileW keeps of the file it replaces, and a device has none of.
struct Kept {
    DWORD attributes = INVALID_FILE_ATTRIBUTES;
    ULONGLONG created = 0;
};

Kept keptOf(const fs::path &path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data) == 0) {
        return {};
    }
    return {data.dwFileAttributes, (ULONGLONG{data.ftCreationTime.dwHighDateTime} << 32) |
                                       data.ftCreationTime.dwLowDateTime};
}

// Wine's ReplaceFileW only renames, and a file there has no creation time of its own to keep.
bool underWine()
{
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

TEST_P(AtomicFileExistingTargets, AreWrittenAsTheyAre)
{
    std::jthread companion;
    const fs::path target = GetParam().layOut(m_folder, companion);
    const std::vector<std::string> entries = folderEntries();
    const Kept before = keptOf(target);
    AtomicFile file(target.string());
    ASSERT_TRUE(file.open() && file.write("new ") && file.write("contents") && file.commit())
        << file.failure();
    EXPECT_EQ(contentsOf(target), GetParam().readBack);
    if (!underWine()) {
        const Kept after = keptOf(target);
        EXPECT_EQ(after.attributes, before.attributes);
        EXPECT_EQ(after.created, before.created);
    }
    EXPECT_EQ(folderEntries(), entries) << "a temporary is left, or a file named after the device";
}

// Hidden, and made in 2001: a replacement that only renames shows itself in both.
fs::path hiddenAndOld(const fs::path &folder, std::jthread &)
{
    const fs::path target = folder / "existing.csv";
    const HANDLE file = CreateFileW(target.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    SYSTEMTIME made{2001, 1, 1, 1, 12, 0, 0, 0};
    FILETIME created{};
    SystemTimeToFileTime(&made, &created);
    EXPECT_NE(SetFileTime(file, &created, nullptr, nullptr), 0) << GetLastError();
    CloseHandle(file);
    EXPECT_NE(SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_HIDDEN), 0) << GetLastError();
    return target;
}

// NUL names the device in every folder.
fs::path nulDevice(const fs::path &folder, std::jthread &)
{
    return folder / "NUL";
}

// As an antivirus program or an indexer looks at a file for a moment, deleting not shared.
fs::path heldBriefly(const fs::path &folder, std::jthread &companion)
{
    const fs::path target = folder / "existing.csv";
    const HANDLE held = CreateFileW(target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(held, INVALID_HANDLE_VALUE) << GetLastError();
    companion = std::jthread([held] {
        Sleep(150);
        CloseHandle(held);
    });
    return target;
}

INSTANTIATE_TEST_SUITE_P(Kinds, AtomicFileExistingTargets,
                         testing::Values(ExistingTarget{"FileKeepsItsAttributesAndCreationTime",
                                                        hiddenAndOld, "new contents"},
                                         ExistingTarget{"NulDevice", nulDevice, ""},
                                         ExistingTarget{"FileHeldBrieflyIsReplacedOnceLetGo",
                                                        heldBriefly, "new contents"}),
                         [](const testing::TestParamInfo<ExistingTarget> &param) {
                             return std::string(param.param.name);
                         });

} // namespace
