/*
 * Builds the word in one pass over the bytes; those of a multi-byte UTF-8 character match no case
 * and are copied unchanged.
 */
#include "protocol/tcl_word.h"

namespace protocol {

std::string tclWord(std::string_view text)
{
    std::string word;
    for (const char c : text) {
        switch (c) {
        // Written as a backslash and a letter, since Tcl reads a backslash before a real line
        // break as a continuation and puts a space there.
        case '\n':
            word += "\\n";
            break;
        case '\r':
            word += "\\r";
            break;
        case '\t':
            word += "\\t";
            break;
        case ' ':
        case '"':
        case '$':
        case ';':
        case '[':
        case '\\':
        case ']':
        case '{':
        case '}':
            word += '\\';
            word += c;
            break;
        default:
            word += c;
        }
    }
    return word;
}

} // namespace protocol
