#pragma once

#include "protocol/loading_plan.h"

#include <cstdint>
#include <optional>

namespace protocol {

enum class GeneratorRefusal {
    NotPositiveFinite, // a step, amplitude or ratio that is not a finite number above 0
    AmplitudeTooLarge, // a level above kMaxPlanAmplitude
    RatioNotAboveOne,
    FirstAboveFinal, // the first level (the step, or the first amplitude) is above the final one
    NoMultiples,     // a last multiple below 1
    NotWhole,        // a last multiple that is not a whole number
    WrongValueCount, // a preset given more or fewer values than it names
    TooFewCycles,    // cycles below 1
    TooManyRows,     // the new stages alone would expand to more than kMaxPlanRows rows
};

// Each generator appends its stages to the plan, `cycles` cycles each, or refuses and leaves the
// plan as it was. Row counts are judged without returns to zero, the fewest rows a stage can give.

// Levels step * k for k = 1, 2, ... while k <= final / step, worked out as the single ladder does,
// so that the amplitudes come out the same.
std::optional<GeneratorRefusal> appendLinearLadder(LoadingPlan &plan, double step,
                                                   double finalAmplitude, std::int64_t cycles);

// Levels unit * k for k = 1, 2, ..., lastMultiple.
std::optional<GeneratorRefusal> appendMultiplesLadder(LoadingPlan &plan, double unit,
                                                      std::int64_t lastMultiple,
                                                      std::int64_t cycles);

// How close below the final amplitude a geometric level may come and still be kept: a level
// within this relative distance of it is only the final amplitude missed by rounding, and is
// dropped, so the ladder never ends with two nearly equal stages. A level further below is a step
// of the ladder, however short.
inline constexpr double kGeometricLandingTolerance = 1e-9;

// Levels first * ratio^k for k = 0, 1, ... below the final amplitude (see the tolerance), then the
// final amplitude itself.
std::optional<GeneratorRefusal> appendGeometricLadder(LoadingPlan &plan, double first, double ratio,
                                                      double finalAmplitude, std::int64_t cycles);

} // namespace protocol
