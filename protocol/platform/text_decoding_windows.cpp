#include "protocol/platform/text_decoding.h"
#include "protocol/platform/wide_text_windows.h"

#include <optional>
#include <vector>
#include <windows.h>

namespace protocol::platform {
namespace {

constexpr UINT kGb18030CodePage = 54936;
constexpr UINT kGbkCodePage = 936;

bool isHighSurrogate(wchar_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool isLowSurrogate(wchar_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

// UTF-16 is Windows' own wide text: only a broken surrogate pair, or an odd last byte, stops it.
Decoding decodeUtf16(std::string_view bytes, bool bigEndian)
{
    std::wstring wide;
    wide.reserve(bytes.size() / 2);
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        wide.push_back(static_cast<wchar_t>(bigEndian ? first << 8 | second : second << 8 | first));
    }
    std::size_t whole = 0;
    while (whole < wide.size()) {
        if (isHighSurrogate(wide[whole]) && whole + 1 < wide.size() &&
            isLowSurrogate(wide[whole + 1])) {
            whole += 2;
        } else if (isHighSurrogate(wide[whole]) || isLowSurrogate(wide[whole])) {
            break;
        } else {
            ++whole;
        }
    }
    Decoding decoding;
    decoding.whole = whole == wide.size() && bytes.size() % 2 == 0;
    decoding.read = whole * 2;
    decoding.text = utf8OfWide(std::wstring_view(wide).substr(0, whole));
    return decoding;
}

// GB18030 where the system has it; otherwise its GBK core, the code page Chinese Excel saves in.
UINT chineseCodePage()
{
    CPINFO info;
    return GetCPInfo(kGb18030CodePage, &info) != 0 ? kGb18030CodePage : kGbkCodePage;
}

// The UTF-16 of the bytes, or nothing when any of them does not decode.
std::optional<std::wstring> wideOfChinese(std::string_view bytes, UINT codePage)
{
    const int size = static_cast<int>(bytes.size());
    if (size == 0) {
        return std::wstring();
    }
    const int length =
        MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    if (length <= 0) {
        return std::nullopt;
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, wide.data(), length);
    return wide;
}

// Windows tells only whether all of the bytes decode, not where they stop; the line that stops
// them is found by halving, as a line feed is never part of a Chinese character's bytes.
Decoding decodeChinese(std::string_view bytes)
{
    const UINT codePage = chineseCodePage();
    Decoding decoding;
    if (const auto wide = wideOfChinese(bytes, codePage)) {
        decoding.text = utf8OfWide(*wide);
        decoding.whole = true;
        decoding.read = bytes.size();
        return decoding;
    }
    std::vector<std::size_t> lineEnds{0};
    for (std::size_t at = bytes.find('\n'); at != std::string_view::npos;
         at = bytes.find('\n', at + 1)) {
        lineEnds.push_back(at + 1);
    }
    std::size_t good = 0;              // lineEnds[good] decodes
    std::size_t bad = lineEnds.size(); // beyond it, or the whole text, does not
    while (bad - good > 1) {
        const std::size_t middle = good + (bad - good) / 2;
        (wideOfChinese(bytes.substr(0, lineEnds[middle]), codePage) ? good : bad) = middle;
    }
    decoding.read = lineEnds[good];
    decoding.text = utf8OfWide(wideOfChinese(bytes.substr(0, decoding.read), codePage).value());
    return decoding;
}

} // namespace

Decoding decode(std::string_view bytes, Encoding encoding)
{
    if (encoding == Encoding::Gb18030) {
        return decodeChinese(bytes);
    }
    return decodeUtf16(bytes, encoding == Encoding::Utf16BigEndian);
}

} // namespace protocol::platform
