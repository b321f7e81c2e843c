/*
 * Decides whether an end amplitude reaches a level by comparing it with the level itself, then
 * with the level cut to its significant digits, then with the level as written in decimals and
 * read back.
 */
#include "protocol/level_reached.h"

#include "protocol/amplitude_decimals.h"
#include "protocol/loading_plan.h"
#include "protocol/number_reading.h"
#include "protocol/number_writing.h"

#include <algorithm>

namespace protocol {
namespace {

bool reachesWritten(double end, double level, int decimals)
{
    // Reading the written text back gives the double a user would get by copying it: a level of
    // 1.23456 at two decimals is compared as 1.23.
    const double written = parseWholeNumber(writeDecimals(level, decimals)).value_or(0);
    return written > 0 && end >= written;
}

} // namespace

bool levelReached(double end, double level, std::optional<int> decimals)
{
    if (end >= level || end >= withSignificantDigits(level, kKeptSignificantDigits)) {
        return true;
    }
    // With the decimals chosen, fewest and most are equal and the loop runs once; otherwise each
    // count up to kMaxDecimals is tried and one match is enough.
    const int fewest =
        decimals.value_or(std::clamp(decimalsToKeep(level), kFewestAutoDecimals, kMaxDecimals));
    const int most = decimals.value_or(kMaxDecimals);
    for (int written = fewest; written <= most; ++written) {
        if (reachesWritten(end, level, written)) {
            return true;
        }
    }
    return false;
}

} // namespace protocol
