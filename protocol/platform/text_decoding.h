#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace protocol::platform {

enum class Encoding { Utf16LittleEndian, Utf16BigEndian, Gb18030 };

// The UTF-8 of bytes in an encoding, or as much as decodes before the first fault and whether all
// of it did.
struct Decoding {
    std::string text;
    bool whole = false;
    std::size_t read = 0; // the bytes decoded
};

Decoding decode(std::string_view bytes, Encoding encoding);

} // namespace protocol::platform
