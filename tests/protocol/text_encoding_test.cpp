/*
 * Checks how much of a byte string can be passed on without splitting a UTF-8 character. A table
 * of short strings pins the exact lengths, then one mixed text is cut at each byte offset and both
 * parts are checked with isUtf8Text.
 */
#include "protocol/text_encoding.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <string_view>

namespace {

using protocol::isUtf8Text;
using protocol::wholeUtf8Length;

// `whole` is the byte count expected to be passed on. Bytes that no later byte could complete
// count in full: "a\x80" gives 2, while "a\xE5" gives 1.
struct Piece {
    const char *name;
    std::string_view bytes;
    std::size_t whole;
};

TEST(WholeUtf8Length, HoldsBackOnlyACharacterCutOffAtTheEnd)
{
    const Piece pieces[] = {
        {"nothing", "", 0},
        {"ASCII", "time,amplitude\n", 15},
        {"a whole Chinese character", "幅", 3},
        {"the first byte of three", "a\xE5", 1},
        {"two bytes of three", "a\xE5\xB9", 1},
        {"two bytes of two", "\xC2\xB5", 2},
        {"one byte of two", "1\xC2", 1},
        {"three bytes of four", "\xF0\x9F\x98", 0},
        {"four bytes of four", "\xF0\x9F\x98\x80", 4},
        {"a continuation byte after a whole character", "a\x80", 2},
        {"more continuation bytes than a character has", "\x80\x80\x80\x80\x80", 5},
        {"a byte that starts nothing", "a\xFF", 2},
    };
    for (const Piece &piece : pieces) {
        EXPECT_EQ(wholeUtf8Length(piece.bytes), piece.whole) << piece.name;
    }
}

// As a writer that is handed the text in pieces cut anywhere: what it passes on is whole
// characters, and all of it at a character's end.
TEST(WholeUtf8Length, PassesOnWholeCharactersWhereverTheTextIsCut)
{
    constexpr std::string_view text = "时间,幅值 µ😀\n";
    std::size_t boundaries = 0;
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        const std::size_t whole = wholeUtf8Length(text.substr(0, cut));
        EXPECT_TRUE(isUtf8Text(text.substr(0, whole))) << cut;
        // The rest starts at `whole`, not `cut`, so held-back bytes lead it. Cut at 4, 时 passes (3
        // bytes) and 间 stays entire.
        EXPECT_TRUE(isUtf8Text(text.substr(whole))) << cut;
        boundaries += whole == cut ? 1 : 0;
    }
    EXPECT_EQ(boundaries, 10u) << "one after each of its nine characters and one at the start";
}

} // namespace
