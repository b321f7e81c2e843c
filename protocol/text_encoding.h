#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace protocol {

// UTF-8 without a NUL byte, by RFC 3629's table: no overlong forms, surrogates or code points
// above U+10FFFF, which the C library's iconv would let through.
bool isUtf8Text(std::string_view text);

// How many bytes of a piece of UTF-8 come before a character that is cut off at its end, which the
// next piece completes: all of them when the piece ends with a whole character or with bytes that
// start none.
std::size_t wholeUtf8Length(std::string_view bytes);

// The text of a file in the encodings spreadsheets save, as UTF-8 without a byte order mark:
// UTF-16 (either byte order) after its byte order mark, as Excel's "Unicode text"; UTF-8 with or
// without a byte order mark; and, when the bytes are not UTF-8, GB18030, as a Chinese Excel saves
// CSV. Decoding goes through the system's converters. Bytes that are none of these are given back
// as they are, a UTF-16 text up to where it breaks followed by an invalid byte, so that the reader
// names the line where they stop being text.
std::string decodedText(std::string_view bytes);

} // namespace protocol
