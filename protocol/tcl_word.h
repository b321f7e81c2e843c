#pragma once

#include <string>
#include <string_view>

namespace protocol {

// The text as one word of a Tcl command, standing for itself: every character that Tcl would
// split the word at or substitute in it is escaped with a backslash.
std::string tclWord(std::string_view text);

} // namespace protocol
