#pragma once

#include "protocol/language.h"
#include "protocol/loading_plan.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace protocol {

// A plan file is CSV that a spreadsheet can edit: the header 幅值,循环次数 (or amplitude,cycles in
// any case), the amplitude's unit in brackets if it has one (幅值 (mm)), then optionally the
// columns 负向幅值, 峰值停留 and 速率 (negative amplitude, hold, rate) in any order; then one stage
// per line, a blank cell leaving that value out. Cells are separated by ",", ";" or a tab, as the
// header line shows; a ";" or tab file may use "," as its decimal mark (as a spreadsheet saves text
// where "," is the decimal mark), a cell with two commas or with both "," and "." being ambiguous,
// and blanks around a number are ignored. A file needs at least one stage. UTF-8 with or without a
// byte order mark, UTF-16 after its byte order mark, or GB18030 (see decodedText). Trailing empty
// lines and trailing empty cells are ignored. The zero option, the time mode, the first direction,
// ending at zero and the decimals are not part of the file.

// The first problem found: the 1-based line it is on (0 when it concerns the whole file), and a
// message for the user, in the language asked for, that names the line.
struct PlanFileError {
    std::size_t line = 0;
    std::string message;
};

// What a good file holds.
struct PlanFileContent {
    std::vector<Stage> stages;
    std::string unit;
};

using PlanFileReading = std::variant<PlanFileContent, PlanFileError>;

// Files larger than this are refused unread: a million stages fit in far less.
inline constexpr std::size_t kMaxPlanFileBytes = std::size_t{16} << 20;

PlanFileReading readPlanText(std::string_view bytes, Language language = Language::Chinese);

// A file that cannot be read gives the system's reason.
PlanFileReading readPlanFile(const std::filesystem::path &path,
                             Language language = Language::Chinese);

// Stages as a spreadsheet copies them, without a header: UTF-8 lines of tab-separated cells in
// the order of kPlanColumns (amplitude, cycles, then the optional values), read by the rules of
// a tab-separated plan file.
PlanFileReading readStageLines(std::string_view text, Language language = Language::Chinese);

// The text of the plan's file: a byte order mark, the Chinese header with the unit and with only
// the optional columns some stage uses, "," between cells and CR LF after every line. Numbers are
// written with the fewest digits that read back to the same value, so a file read back gives the
// same stages.
std::string planFileText(const LoadingPlan &plan);

} // namespace protocol
