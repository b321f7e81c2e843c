#include "protocol/text_encoding.h"

#include "protocol/platform/text_decoding.h"

#include <cstddef>
#include <optional>
#include <utility>

namespace protocol {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
// Never part of UTF-8: marks where a text stopped decoding.
constexpr char kNotText = '\xFF';

bool inRange(int c, int low, int high)
{
    return c >= low && c <= high;
}

// The length of the character a byte starts, and the range the character's second byte must be
// in; a length of 0 for a byte that starts none.
struct Lead {
    std::size_t length;
    int low;
    int high;
};

Lead leadOf(int c)
{
    if (c < 0x80) {
        return {1, 0, 0};
    }
    if (inRange(c, 0xC2, 0xDF)) {
        return {2, 0x80, 0xBF};
    }
    if (inRange(c, 0xE0, 0xEF)) {
        return {3, c == 0xE0 ? 0xA0 : 0x80, c == 0xED ? 0x9F : 0xBF};
    }
    if (inRange(c, 0xF0, 0xF4)) {
        return {4, c == 0xF0 ? 0x90 : 0x80, c == 0xF4 ? 0x8F : 0xBF};
    }
    return {0, 0, 0};
}

// How many bytes at the start of the text are UTF-8 without a NUL.
std::size_t utf8Prefix(std::string_view text)
{
    const auto byte = [text](std::size_t at) {
        return static_cast<unsigned char>(text[at]);
    };
    std::size_t at = 0;
    while (at < text.size()) {
        const Lead lead = leadOf(byte(at));
        if (byte(at) == 0 || lead.length == 0 || at + lead.length > text.size()) {
            return at;
        }
        if (lead.length > 1 && !inRange(byte(at + 1), lead.low, lead.high)) {
            return at;
        }
        for (std::size_t next = at + 2; next < at + lead.length; ++next) {
            if (!inRange(byte(next), 0x80, 0xBF)) {
                return at;
            }
        }
        at += lead.length;
    }
    return at;
}

} // namespace

bool isUtf8Text(std::string_view text)
{
    return utf8Prefix(text) == text.size();
}

std::size_t wholeUtf8Length(std::string_view bytes)
{
    // A character has at most three bytes after its first.
    const std::size_t end = bytes.size();
    for (std::size_t back = 1; back <= end && back <= 4; ++back) {
        const int c = static_cast<unsigned char>(bytes[end - back]);
        if (!inRange(c, 0x80, 0xBF)) {
            return leadOf(c).length > back ? end - back : end;
        }
    }
    return end;
}

std::string decodedText(std::string_view bytes)
{
    using platform::Encoding;
    for (const auto &[mark, encoding] :
         {std::pair{kUtf16LittleEndianMark, Encoding::Utf16LittleEndian},
          std::pair{kUtf16BigEndianMark, Encoding::Utf16BigEndian}}) {
        if (bytes.starts_with(mark)) {
            platform::Decoding decoding = platform::decode(bytes.substr(mark.size()), encoding);
            if (!decoding.whole) {
                decoding.text += kNotText;
            }
            return std::move(decoding.text);
        }
    }
    if (bytes.starts_with(kUtf8Mark)) {
        return std::string(bytes.substr(kUtf8Mark.size()));
    }
    // A NUL byte is no text in any of them; iconv would pass it.
    const std::size_t utf8 = utf8Prefix(bytes);
    if (utf8 == bytes.size() || bytes.find('\0') != std::string_view::npos) {
        return std::string(bytes);
    }
    // Of two readings that both break, the one that reads further names the line.
    platform::Decoding decoding = platform::decode(bytes, Encoding::Gb18030);
    if (decoding.whole) {
        return std::move(decoding.text);
    }
    if (decoding.read > utf8) {
        decoding.text += kNotText;
        return std::move(decoding.text);
    }
    return std::string(bytes);
}

} // namespace protocol
