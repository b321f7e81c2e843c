/*
 * Checks the wording of system errors in Chinese and English, for errno values and for Windows
 * error codes. A known number yields a message with a text in each language, and an unknown one
 * yields none, in which case reasonText falls back on the system's own message. The tables hold
 * the exact texts, and the last test scans a range of numbers for English letters left in the
 * Chinese.
 */
#include "protocol/system_reasons.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <system_error>

namespace {

using protocol::Language;

struct Wording {
    const char *chinese;
    const char *english;
};

// The assertion returns from this helper when there is no reason, so the optional is never
// dereferenced empty. The caller's loop still goes on to its next case.
void expectWording(std::optional<protocol::Message> reason, const Wording &expected)
{
    ASSERT_TRUE(reason.has_value());
    EXPECT_EQ(protocol::messageText(*reason, Language::Chinese), expected.chinese);
    EXPECT_EQ(protocol::messageText(*reason, Language::English), expected.english);
}

TEST(SystemReasons, TheCommonErrorNumbersAreWordedInEachLanguage)
{
    const struct {
        int error;
        Wording wording;
    } cases[] = {
        {ENOENT, {"文件或文件夹不存在", "no such file or folder"}},
        {EACCES, {"没有访问权限", "permission denied"}},
        {EROFS, {"磁盘是只读的", "the disk is read-only"}},
        {ENOSPC, {"磁盘已满", "the disk is full"}},
        {EISDIR, {"这是一个文件夹", "it is a folder"}},
        {ENOTDIR, {"路径中的一部分不是文件夹", "part of the path is not a folder"}},
        {EEXIST, {"文件已存在", "the file already exists"}},
        {EBUSY, {"文件正被使用", "the file is in use"}},
        {EMFILE, {"打开的文件过多", "too many files are open"}},
        {ENAMETOOLONG, {"文件名或路径过长", "the file name or path is too long"}},
        {EIO, {"读写磁盘时出错", "an error reading or writing the disk"}},
    };
    for (const auto &one : cases) {
        SCOPED_TRACE(one.error);
        expectWording(protocol::errnoReason(one.error), one.wording);
        // The same number wrapped in an error_code must lead to the same wording as the direct
        // lookup.
        EXPECT_EQ(protocol::reasonText({one.error, std::generic_category()}, Language::English),
                  one.wording.english);
    }
}

// The values of winerror.h, written out as Windows documents them.
TEST(SystemReasons, TheCommonWindowsErrorsAreWordedInEachLanguage)
{
    // Plain numbers keep this test free of windows.h, so it can be built on other systems too.
    const struct {
        std::uint32_t code;
        Wording wording;
    } cases[] = {
        {32,
         {"文件正被另一个程序打开，请关闭它后再试",
          "the file is open in another program; close it and try again"}}, // sharing
        {33,
         {"文件正被另一个程序打开，请关闭它后再试",
          "the file is open in another program; close it and try again"}}, // lock
        {5, {"没有访问权限", "permission denied"}},
        {3, {"文件夹不存在", "the folder does not exist"}},
        {2, {"文件不存在", "the file does not exist"}},
        {112, {"磁盘已满", "the disk is full"}},
        {206, {"文件名或路径过长", "the file name or path is too long"}},
    };
    for (const auto &one : cases) {
        SCOPED_TRACE(one.code);
        expectWording(protocol::windowsErrorReason(one.code), one.wording);
    }
    EXPECT_FALSE(protocol::windowsErrorReason(1460).has_value()) << "a time-out is not worded";
}

TEST(SystemReasons, AReasonNotWordedIsTheSystemsOwn)
{
    // EDOM is a valid errno value that has no wording, so the text must equal what the error_code
    // itself says.
    const std::error_code unknown(EDOM, std::generic_category());
    EXPECT_FALSE(protocol::errnoReason(EDOM).has_value());
    EXPECT_EQ(protocol::reasonText(unknown, Language::Chinese), unknown.message());
}

TEST(SystemReasons, TheChineseReasonsHoldNoEnglish)
{
    // Scans more numbers than the table above lists, so a newly worded one in this range is
    // covered as well. Numbers without a wording are skipped.
    for (int error = 1; error < 200; ++error) {
        if (const auto reason = protocol::errnoReason(error)) {
            const std::string_view chinese = protocol::messageText(*reason, Language::Chinese);
            // Setting bit 0x20 turns an upper-case letter into lower case: 'A', 0x41, becomes
            // 0x61. The bytes of Chinese characters in UTF-8 have the high bit set and keep it, so
            // they cannot fall between 'a' and 'z'.
            EXPECT_TRUE(std::none_of(chinese.begin(), chinese.end(), [](char c) {
                return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
            })) << chinese;
        }
    }
}

} // namespace
