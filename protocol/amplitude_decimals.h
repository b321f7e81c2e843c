#pragma once

#include "protocol/loading_plan.h"

#include <optional>

namespace protocol {

// The significant digits auto decimals keep of every amplitude.
inline constexpr int kKeptSignificantDigits = 6;

// How many decimals write the amplitude without changing it before its 6th significant digit:
// 0.00375 needs 5, 37.5 needs 1, 2 needs 0.
int decimalsToKeep(double amplitude);

// A stage's amplitude, or its negative amplitude, that a plan's decimals cannot write.
struct UnwrittenAmplitude {
    double amplitude = 0;
    bool negative = false;  // the stage's negative amplitude rather than its amplitude
    int decimals = 0;       // those chosen, or the most auto takes, kMaxDecimals
    int decimalsNeeded = 0; // decimalsToKeep's
};

// The decimals a plan's amplitudes are written with, taken in stage by stage: those it chooses, or
// the fewest from kFewestAutoDecimals to kMaxDecimals that keep every stage's amplitudes.
class PlanDecimals
{
public:
    explicit PlanDecimals(std::optional<int> chosen);

    // Counts the stage in, or gives the first of its amplitudes that cannot be written: with
    // chosen decimals, one above 0 that would be written as 0; with auto, one that needs more than
    // kMaxDecimals to keep its 6 significant digits.
    std::optional<UnwrittenAmplitude> take(const Stage &stage);

    int decimals() const { return m_chosen.value_or(m_autoDecimals); }

private:
    std::optional<UnwrittenAmplitude> unwritten(double amplitude, bool negative);

    std::optional<int> m_chosen;
    int m_autoDecimals = kFewestAutoDecimals;
};

} // namespace protocol
