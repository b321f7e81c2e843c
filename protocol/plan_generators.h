#pragma once

#include "protocol/loading_plan.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace protocol {

enum class GeneratorRefusal {
    NotPositiveFinite, // a step, amplitude or ratio that is not a finite number above 0
    AmplitudeTooLarge, // a level above kMaxPlanAmplitude
    RatioNotAboveOne,
    FirstAboveFinal, // the first level (the step, or the first amplitude) is above the final one
    UntilBelowFirst, // a preset's end amplitude below its first level
    NoMultiples,     // a last multiple below 1
    NotWhole,        // a last multiple that is not a whole number
    WrongValueCount, // a preset given more or fewer values than it names
    TooFewCycles,    // cycles below 1
    TooManyRows,     // the new stages alone would expand to more than kMaxPlanRows rows
};

// Each generator appends its stages to the plan, `cycles` cycles each, or refuses and leaves the
// plan as it was. Row counts are judged without returns to zero, the fewest rows a stage can give.
// Levels worked out from a factor or a ratio keep 15 significant digits (withFifteenDigits).

// Cycles as typed, as the generators take them: a number that is not a whole count of at least
// one gives 0, and one beyond any plan's rows one more than kMaxPlanRows, so that the generator
// refuses either in its own words.
std::int64_t generatorCycles(double cycles);

// Whether `levels` stages of `cycles` cycles each fit in a plan without returns to zero.
bool levelsFit(double levels, std::int64_t cycles);

// Levels step * k for k = 1, 2, ... up to the final amplitude, the texts each read as
// parseLeadingNumber reads them. Counted on their decimals (decimalLevels), each level the double
// nearest step * k as written, so a final a whole number of steps away is the last level; texts no
// exact decimal holds are counted as the single ladder counts them (linearLevelCount).
std::optional<GeneratorRefusal> appendLinearLadder(LoadingPlan &plan, std::string_view stepText,
                                                   std::string_view finalText, std::int64_t cycles);

// Levels unit * k for k = 1, 2, ..., lastMultiple.
std::optional<GeneratorRefusal> appendMultiplesLadder(LoadingPlan &plan, double unit,
                                                      std::int64_t lastMultiple,
                                                      std::int64_t cycles);

// Levels first * ratio^k for k = 0, 1, ... while below the final amplitude; the final amplitude
// then takes the place of the last of them when it is less than sqrt(ratio) above it, and comes
// after it otherwise. Neighbouring levels are thus never closer than sqrt(ratio) nor farther apart
// than ratio * sqrt(ratio).
std::optional<GeneratorRefusal> appendGeometricLadder(LoadingPlan &plan, double first, double ratio,
                                                      double finalAmplitude, std::int64_t cycles);

} // namespace protocol
