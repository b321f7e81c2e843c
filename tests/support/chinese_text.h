#pragma once

#include <string>
#include <string_view>

// Whether a text meant for English readers still holds Chinese writing.

// The characters of Chinese writing: its punctuation, ideographs and full-width forms.
inline bool isChineseCharacter(char32_t c)
{
    return (c >= 0x3000 && c <= 0x303F) || (c >= 0x3400 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Whether the UTF-8 text holds any of them.
inline bool holdsChinese(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (std::size_t next = 1; next < length && at + next < text.size(); ++next) {
            c = (c << 6) | (static_cast<unsigned char>(text[at + next]) & 0x3F);
        }
        if (isChineseCharacter(c)) {
            return true;
        }
        at += length;
    }
    return false;
}

// The text without the file format's own words, which English names as a file holds them: the
// captions 时间 and 幅值 and the option values 是 and 否.
inline std::string withoutFileFormatWords(std::string text)
{
    for (const std::string_view word : {"时间", "幅值", "是", "否"}) {
        for (auto at = text.find(word); at != std::string::npos; at = text.find(word)) {
            text.erase(at, word.size());
        }
    }
    return text;
}
