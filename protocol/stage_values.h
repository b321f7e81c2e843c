#pragma once

#include "protocol/language.h"
#include "protocol/plan_columns.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace protocol {

// The rules a stage's numbers keep wherever they are typed, pasted or read from a file: an
// amplitude above 0 and at most kMaxPlanAmplitude, cycles a whole number from 1 to kMaxPlanRows,
// a negative amplitude from 0 to kMaxPlanAmplitude, a hold of 0 seconds or more and a rate above
// 0, all finite. Each gives the broken rule, in Chinese unless told otherwise, or nothing.
std::optional<std::string> amplitudeProblem(double amplitude,
                                            Language language = Language::Chinese);
std::optional<std::string> cyclesProblem(double cycles, Language language = Language::Chinese);
std::optional<std::string> negativeAmplitudeProblem(double amplitude,
                                                    Language language = Language::Chinese);
std::optional<std::string> holdProblem(double seconds, Language language = Language::Chinese);
std::optional<std::string> rateProblem(double rate, Language language = Language::Chinese);
// The rule of an optional column's value.
std::optional<std::string> optionalValueProblem(PlanColumn column, double value,
                                                Language language = Language::Chinese);

// The most characters a unit may have: a unit, not a note.
inline constexpr std::size_t kMaxUnitCharacters = 16;

// Why a text cannot be a plan's amplitude unit, if it cannot: it holds a cell separator (",",
// ";", a tab), a quote or a line break, is not UTF-8, or is longer than kMaxUnitCharacters. The
// empty text is no unit, and allowed.
std::optional<std::string> unitProblem(std::string_view unit,
                                       Language language = Language::Chinese);

} // namespace protocol
