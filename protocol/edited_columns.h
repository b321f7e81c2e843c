#pragma once

#include "protocol/language.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace protocol {

// A line the window's columns export as typed: an optional sign, digits, and optionally "." and
// more digits. Nothing else, not a blank, an exponent or a comma, so that every table format
// writes it with its own decimal mark and a spreadsheet reads it as the number shown.
bool isPlainDecimal(std::string_view line);

// The window's two columns as the user left them, one number a line: line i of each is row i.
struct EditedColumns {
    std::vector<std::string> times;
    std::vector<std::string> amplitudes;
};

// Reads the columns' texts, their lines ended by CR LF or LF and blank lines at their ends left
// out. Gives the lines, or why they make no table, in the language: the first line of the time
// column, then of the amplitude column, that is not a plain decimal, or which column is longer.
std::variant<EditedColumns, std::string>
readEditedColumns(std::string_view times, std::string_view amplitudes, Language language);

} // namespace protocol
