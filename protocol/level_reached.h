#pragma once

#include <optional>

namespace protocol {

// Whether an end amplitude reaches a level: it is at or above the level, or at or above the level
// as written, so that a level copied from the output, a summary or a list keeps its place. The
// level is written to kKeptSignificantDigits significant digits and with `decimals`; with none
// (auto) with each count of decimals auto could give it, from the fewest that keep its
// significant digits to kMaxDecimals, as the plan around it decides which. A level written as 0
// is reached by nothing below it.
bool levelReached(double end, double level, std::optional<int> decimals);

} // namespace protocol
