#pragma once

#include "protocol/loading_plan.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace protocol {

// A plan file is CSV that a spreadsheet can edit: the header 幅值,循环次数 (or amplitude,cycles in
// any case), then one stage per line, amplitude and cycles. Cells are separated by "," or by ";",
// as the header line shows; a ";" file may use "," as its decimal mark. UTF-8, with or without a
// byte order mark. Trailing empty lines and trailing empty cells are ignored. The zero option and
// the time mode are not part of the file.

// The first problem found: the 1-based line it is on (0 when it concerns the whole file), and a
// message for the user, in Chinese, that names the line.
struct PlanFileError {
    std::size_t line = 0;
    std::string message;
};

// The stages of a good file, or the file's first problem.
using PlanFileReading = std::variant<std::vector<Stage>, PlanFileError>;

// Files larger than this are refused unread: a million stages fit in far less.
inline constexpr std::size_t kMaxPlanFileBytes = std::size_t{16} << 20;

PlanFileReading readPlanText(std::string_view text);

// A file that cannot be read gives the system's reason.
PlanFileReading readPlanFile(const std::filesystem::path &path);

// The text of the plan's file: a byte order mark, the Chinese header, "," between cells and CR LF
// after every line. Amplitudes are written in full, so a file read back gives the same stages.
std::string planFileText(const LoadingPlan &plan);

} // namespace protocol
