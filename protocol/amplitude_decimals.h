#pragma once

#include "protocol/loading_plan.h"

namespace protocol {

// The significant digits auto decimals keep of every amplitude.
inline constexpr int kKeptSignificantDigits = 6;

// How many decimals write the amplitude without changing it before its 6th significant digit:
// 0.00375 needs 5, 37.5 needs 1, 2 needs 0.
int decimalsToKeep(double amplitude);

// The decimals a plan's amplitudes are written with: those it chooses, or the fewest from
// kFewestAutoDecimals to kMaxDecimals that keep every stage's amplitudes.
int planDecimals(const LoadingPlan &plan);

} // namespace protocol
