#pragma once

#include <string_view>

namespace protocol {

// Reads the number at the start of a text, leniently: blanks, tabs and line feeds anywhere are
// ignored, and reading stops at the first character that cannot continue the number. A text with no
// number at its start reads as 0. The decimal point is always ".", whatever the locale.
double parseLeadingNumber(std::string_view text);

} // namespace protocol
