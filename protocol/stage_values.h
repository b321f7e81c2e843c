#pragma once

#include "protocol/language.h"
#include "protocol/loading_plan.h"
#include "protocol/plan_columns.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace protocol {

// The rules a stage's numbers keep wherever they come from: typed into the stage table, pasted,
// read from a plan file, or made by a generator or a preset. One rule for each value, in one
// wording for each language.
enum class StageFault {
    AmplitudeNotPositive, // an amplitude that is not a number above 0
    AmplitudeTooLarge,    // an amplitude above kMaxPlanAmplitude
    CyclesOutOfRange,     // cycles that are not a whole number from 1 to kMaxPlanRows
    NegativeBelowZero,    // a negative amplitude that is not a number of 0 or more
    NegativeTooLarge,     // a negative amplitude above kMaxPlanAmplitude
    HoldOutOfRange,       // a hold that is not a finite number of seconds, 0 or more
    RateOutOfRange,       // a rate that is not a finite number above 0
};

// The rule a value of the column breaks, if it breaks one.
std::optional<StageFault> valueFault(PlanColumn column, double value);

// The first rule the stage breaks, in the order of the columns, if it breaks one.
std::optional<StageFault> stageFault(const Stage &stage);

// The broken rule in words, in Chinese unless told otherwise.
std::string stageFaultMessage(StageFault fault, Language language = Language::Chinese);

// The words of the rule a value of the column breaks, if it breaks one.
std::optional<std::string> valueProblem(PlanColumn column, double value,
                                        Language language = Language::Chinese);

// The most characters a unit may have: a unit, not a note.
inline constexpr std::size_t kMaxUnitCharacters = 16;

// Why a text cannot be a plan's amplitude unit, if it cannot: it holds a cell separator (",",
// ";", a tab), a quote or a line break, is not UTF-8, or is longer than kMaxUnitCharacters. The
// empty text is no unit, and allowed.
std::optional<std::string> unitProblem(std::string_view unit,
                                       Language language = Language::Chinese);

} // namespace protocol
