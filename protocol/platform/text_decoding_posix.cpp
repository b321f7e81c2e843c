#include "protocol/platform/text_decoding.h"

#include <iconv.h>

namespace protocol::platform {
namespace {

const char *iconvName(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf16LittleEndian:
        return "UTF-16LE";
    case Encoding::Utf16BigEndian:
        return "UTF-16BE";
    case Encoding::Gb18030:
        break;
    }
    return "GB18030";
}

} // namespace

Decoding decode(std::string_view bytes, Encoding encoding)
{
    Decoding decoding;
    const iconv_t converter = iconv_open("UTF-8", iconvName(encoding));
    // iconv_open's documented failure is the value (iconv_t)-1.
    if (converter == reinterpret_cast<iconv_t>(-1)) { // NOLINT(performance-no-int-to-ptr)
        return decoding;
    }
    // Two bytes of UTF-16 or GB18030 never take more than three of UTF-8, four never more than
    // four.
    decoding.text.resize(bytes.size() * 2 + 4);
    // iconv's interface takes non-const input; it only reads it.
    char *in = const_cast<char *>(bytes.data());
    std::size_t inLeft = bytes.size();
    char *out = decoding.text.data();
    std::size_t outLeft = decoding.text.size();
    decoding.whole = iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(converter);
    decoding.read = bytes.size() - inLeft;
    decoding.text.resize(decoding.text.size() - outLeft);
    return decoding;
}

} // namespace protocol::platform
