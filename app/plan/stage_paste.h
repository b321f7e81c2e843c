#pragma once

#include "protocol/loading_plan.h"

#include <QString>
#include <variant>
#include <vector>

// Stages pasted from a spreadsheet: one per line, the cells in the stage table's order (amplitude,
// cycles, then the optional values) separated by a tab, lines ended by LF or CR LF. Empty cells at
// the end of a line and empty lines at the end of the text are what a spreadsheet adds, and are
// ignored. A first line that names the columns is a header, which says which columns follow.
// Either way the lines are read by the plan-file reader, as a tab-separated plan file's. Gives the
// stages, or the first problem as a message in the interface's language, naming its line.
std::variant<std::vector<protocol::Stage>, QString> readPastedStages(const QString &text);
