#pragma once

#include "protocol/language.h"
#include "protocol/plan_columns.h"
#include "protocol/plan_generators.h"
#include "protocol/plan_summary.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace protocol {

// What the command line and the plan dialog say about the generators, the plans and their
// refusals, in one wording for each language, Chinese unless told otherwise. Each is a clause
// without closing punctuation, for the caller to frame.

// A cell as a message quotes it: in “”, at most kQuotedBytes of it, cut between characters.
inline constexpr std::size_t kQuotedBytes = 24;
std::string quotedCell(std::string_view cell);

// That a cell of the column, quoted, is not a number.
std::string notANumberMessage(PlanColumn column, std::string_view cell,
                              Language language = Language::Chinese);

std::string generatorRefusalMessage(GeneratorRefusal refusal,
                                    Language language = Language::Chinese);

// Why the plan cannot be expanded, naming the stage for a refusal of one (1-based); `rowLimit` is
// the limit it was summarized against.
std::string planRefusalMessage(const PlanSummary &summary, std::int64_t rowLimit,
                               Language language = Language::Chinese);

// A problem of the stage at `stageIndex` (0-based), named before it as the stage's (1-based).
std::string stageProblemMessage(std::size_t stageIndex, std::string_view problem,
                                Language language = Language::Chinese);

// That a plan over rowLimit rows (counted, or more than any count) cannot be expanded.
std::string tooManyRowsMessage(std::int64_t rowLimit, Language language = Language::Chinese);

} // namespace protocol
